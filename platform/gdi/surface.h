#pragma once
// A 32-bit pixel buffer, top-down, one uint32_t per pixel holding 0x00RRGGBB
// (the memory order of a 32-bit device-independent bitmap). This is the "bitmap"
// that a DC draws on; a QImage view of it is what the screen shows.

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/color.h"

namespace gdi {

class Surface {
 public:
  // An empty 0 x 0 surface.
  Surface() = default;

  // A surface of width x height filled with `fill`; nullopt when the size is negative,
  // larger than kMaxPixels, or the memory cannot be had.
  static std::optional<Surface> create(int width, int height, ColorRef fill = 0x00FFFFFF);
  static constexpr std::int64_t kMaxPixels = std::int64_t(1) << 28;

  // A deep copy of an image (any format; alpha is dropped).
  static Surface fromImage(const QImage& image);
  // A deep copy that keeps the image's own transparency: the colours are stored
  // premultiplied by their coverage, and the coverage beside them (see alphaAt).
  // An image without see-through pixels gives an opaque surface, as fromImage.
  static Surface fromImageKeepingAlpha(const QImage& image);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }

  // Unchecked raw access; callers clip first.
  std::uint32_t& at(int x, int y) { return row(y)[x]; }
  std::uint32_t at(int x, int y) const { return row(y)[x]; }

  // Coverage of a pixel, 0 (see-through) to 255 (opaque); a surface without its
  // own transparency is opaque everywhere.
  bool hasAlpha() const { return !alpha_.empty(); }
  std::uint8_t alphaAt(int x, int y) const {
    return alpha_.empty() ? 255 : alpha_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  }

  void fill(ColorRef color);
  // New size; the old pixels stay where they overlap, new ones get `fill`. The
  // result is opaque: only pictures carry transparency, and they are never resized.
  bool resize(int width, int height, ColorRef fill = 0x00FFFFFF);

  // A QImage (Format_RGB32) that shares this surface's memory; valid while the
  // surface lives and is not resized.
  QImage view() const;
  QImage toImage() const { return view().copy(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint8_t> alpha_;  // empty when opaque
};

// Draws `picture` with its top-left corner at (x, y) of `target`, over what is
// already there: each pixel is its premultiplied colour plus what is below times
// the part it leaves uncovered. Parts outside the target are cut off.
void drawPicture(Surface& target, const Surface& picture, int x, int y);

// A picture as controls hold it: shared, never changed after it is made.
using Picture = std::shared_ptr<const Surface>;

}  // namespace gdi
