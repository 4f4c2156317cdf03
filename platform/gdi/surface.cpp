/*
 * Holds a row-major buffer of 0x00RRGGBB pixels and, for pictures with any see-through pixel, a
 * parallel byte of alpha per pixel. Surfaces come from create, which checks size and allocation,
 * or from images converted through it. resize rebuilds through create and carries over the
 * overlapping block. view lends the pixels to Qt without copying. drawPicture composites a picture
 * onto a target using the picture's premultiplied colour and alpha.
 */
#include "platform/gdi/surface.h"

#include "platform/gdi/span_fill.h"

#include <algorithm>
#include <new>

namespace gdi {

std::optional<Surface> Surface::create(int width, int height, ColorRef fill) {
  if (width < 0 || height < 0) return std::nullopt;
  // Multiplied in 64 bits so that two large ints cannot overflow before the limit check.
  if (std::int64_t(width) * std::int64_t(height) > kMaxPixels) return std::nullopt;
  Surface s;
  // A failed allocation gives nullopt rather than an exception.
  try {
    s.pixels_.assign(std::size_t(width) * std::size_t(height), toPixel(fill));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  s.width_ = width;
  s.height_ = height;
  return s;
}

Surface Surface::fromImage(const QImage& image) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::optional<Surface> s = create(rgb.width(), rgb.height());
  if (!s) return Surface();
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::uint32_t* dst = s->row(y);
    // RGB32 scan lines hold 0xFFRRGGBB; masking gives the 0x00RRGGBB form the surface keeps.
    for (int x = 0; x < rgb.width(); ++x) dst[x] = src[x] & 0x00FFFFFFu;
  }
  return std::move(*s);
}

Surface Surface::fromImageKeepingAlpha(const QImage& image) {
  if (!image.hasAlphaChannel()) return fromImage(image);
  // Premultiplied, so each colour channel already carries its alpha and drawPicture only has to
  // add the uncovered share of the pixel below.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::optional<Surface> s = create(argb.width(), argb.height());
  if (!s) return Surface();
  std::vector<std::uint8_t> alpha(s->pixels_.size());
  bool seeThrough = false;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
    std::uint32_t* dst = s->row(y);
    for (int x = 0; x < argb.width(); ++x) {
      dst[x] = src[x] & 0x00FFFFFFu;
      const std::uint8_t a = std::uint8_t(src[x] >> 24);
      alpha[std::size_t(y) * std::size_t(argb.width()) + std::size_t(x)] = a;
      seeThrough = seeThrough || a != 255;
    }
  }
  // The alpha plane is kept only when some pixel is not fully opaque.
  if (seeThrough) s->alpha_ = std::move(alpha);
  return std::move(*s);
}

void Surface::fill(ColorRef color) { detail::fillPixels(pixels_.data(), std::int64_t(pixels_.size()), toPixel(color)); }

bool Surface::resize(int width, int height, ColorRef fill) {
  std::optional<Surface> next = create(width, height, fill);
  // On failure the surface keeps its old pixels and size.
  if (!next) return false;
  const int w = std::min(width, width_);
  const int h = std::min(height, height_);
  // Only the top-left block both sizes share is copied; the rest of the new surface keeps `fill`.
  for (int y = 0; y < h; ++y) std::copy_n(row(y), w, next->row(y));
  *this = std::move(*next);
  return true;
}

QImage Surface::view() const {
  if (width_ == 0 || height_ == 0) return QImage();
  // The image shares the pixel buffer, so it is valid only while this surface lives and its buffer
  // is not reallocated.
  return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
                width_ * int(sizeof(std::uint32_t)), QImage::Format_RGB32);
}

namespace {

// One 8-bit channel of `below` scaled by (255 - coverage) / 255, rounded to nearest.
std::uint32_t uncovered(std::uint32_t below, int shift, std::uint32_t coverage) {
  const std::uint32_t c = (below >> shift) & 0xFFu;
  return ((c * (255u - coverage) + 127u) / 255u) << shift;
}

}  // namespace

void drawPicture(Surface& target, const Surface& picture, int x, int y) {
  // Clip first: the rows and columns of the picture that land on the target.
  // In 64 bits, so that a position near the ends of int cannot overflow; every
  // bound is then within the picture.
  const std::int64_t w = picture.width(), h = picture.height();
  // Example: x = -3, picture width 10, target width 5 gives fromX 3 and toX 8, so picture columns
  // 3..7 land on target columns 0..4.
  const auto fromX = int(std::clamp<std::int64_t>(-std::int64_t(x), 0, w));
  const auto toX = int(std::clamp<std::int64_t>(std::int64_t(target.width()) - x, 0, w));
  const auto fromY = int(std::clamp<std::int64_t>(-std::int64_t(y), 0, h));
  const auto toY = int(std::clamp<std::int64_t>(std::int64_t(target.height()) - y, 0, h));
  for (int py = fromY; py < toY; ++py) {
    const std::uint32_t* src = picture.row(py);
    std::uint32_t* dst = target.row(y + py);
    for (int px = fromX; px < toX; ++px) {
      std::uint32_t& below = dst[x + px];
      const std::uint32_t a = picture.alphaAt(px, py);
      if (a == 255) {
        below = src[px];
      } else if (a != 0) {
        // Example: a = 128 and a channel below of 200 leaves (200 * 127 + 127) / 255 = 100 to add
        // to the premultiplied source.
        below = src[px] + uncovered(below, 16, a) + uncovered(below, 8, a) + uncovered(below, 0, a);
      }
    }
  }
}

}  // namespace gdi
