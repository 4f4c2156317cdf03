#pragma once
// The header icon as the frame keeps it: the bitmap header it was made with and a
// 32-bit pixel section with a device context on it. While the frame has no icon all
// of it is empty.

#include <QVariant>

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/resources/bitmap_info_header.h"

namespace xpframe {

class IconSurface {
 public:
  IconSurface() = default;
  IconSurface(const IconSurface&) = delete;
  IconSurface& operator=(const IconSurface&) = delete;

  // Releases any icon, then makes an empty section of width x |height| pixels with
  // the header (size 40, planes 1, 32 bits, image size width x 4 x height). The
  // section keeps its rows top-down in memory whatever the sign of `height`;
  // the sign only tells in which order the rows of an icon resource arrive.
  // False (and no icon) when the section cannot be made.
  bool create(int width, int height);
  // Forgets the section, its device context and the header.
  void release();

  bool hasIcon() const { return section_ != nullptr; }
  const resources::BitmapInfoHeader& header() const { return header_; }
  int width() const { return hasIcon() ? section_->width() : 0; }
  int height() const { return hasIcon() ? section_->height() : 0; }
  // The section's pixels (0xAARRGGBB: blue, green, red, alpha in memory), top-down.
  gdi::Surface* section() { return section_.get(); }
  const gdi::Surface* section() const { return section_.get(); }

  // Blends the icon over what `dc` already shows at (x, y): per pixel and per colour
  // byte, (destination x (255 - alpha) + icon x alpha) / 255, fraction dropped.
  // Does nothing without an icon.
  void blendOnto(gdi::DC& dc, int x, int y) const;

 private:
  resources::BitmapInfoHeader header_ = emptyHeader();
  static resources::BitmapInfoHeader emptyHeader();
  // Our memory device context cannot exist without its bitmap, so the section and
  // the context that draws on it are made and dropped together; there is no
  // previously selected bitmap to put back.
  std::unique_ptr<gdi::Surface> section_;
  std::unique_ptr<gdi::DC> memoryDc_;
};

// Loads the bitmap resource named by `resourceId` (a number, looked up as "#N", or a
// text name) from the program's own file into `icon`. Only 32-bit resources whose
// pixels follow the 40-byte header directly are accepted; a resource too short for
// the size its header states, or with a width below 1 or a height of 0, fails
// without reading past its data. After a failure past the header check `icon`
// holds no icon. True on success.
bool loadIconBitmap(IconSurface& icon, const QVariant& resourceId);

// Whether an icon id means "no icon": an empty value, or a number (or numeric text) equal to 0.
bool isNoIconId(const QVariant& resourceId);

// The resource name of an icon id: "#" and the text of a number, or the text itself.
QString iconResourceName(const QVariant& resourceId);

}  // namespace xpframe
