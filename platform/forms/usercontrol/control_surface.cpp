#include "platform/forms/usercontrol/control_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/usercontrol/control_error.h"
#include "platform/forms/usercontrol/control_site.h"

namespace forms {

namespace {
// A surface colour that cannot be translated is used as it is.
constexpr gdi::Untranslatable kUntranslatable = gdi::Untranslatable::Unchanged;
}  // namespace

ControlSurface::ControlSurface(SurfaceOwner* owner) : dc_(image_), owner_(owner) {
  dc_.setBkMode(gdi::BkMode::Transparent);  // text on a control surface never fills its background
  syncDcColours();
}

void ControlSurface::setSizeTwips(int widthTwips, int heightTwips) {
  if (widthTwips < 0) widthTwips = 0;
  if (heightTwips < 0) heightTwips = 0;
  if (widthTwips == widthTwips_ && heightTwips == heightTwips_) return;
  const int w = int(std::lround(widthTwips / double(kTwipsPerPixel)));
  const int h = int(std::lround(heightTwips / double(kTwipsPerPixel)));
  // A size the image cannot take (too many pixels to hold) is an error of the caller;
  // the surface keeps its size and picture.
  if (!image_.resize(w, h, gdi::resolveColour(backColor_, kUntranslatable)))
    throw ControlError(kOutOfMemoryError, QStringLiteral("Out of memory"));
  widthTwips_ = widthTwips;
  heightTwips_ = heightTwips;
  if (site_) site_->sizeChanged();
  if (owner_) owner_->surfaceResized();
}

void ControlSurface::cls() {
  image_.fill(gdi::resolveColour(backColor_, kUntranslatable));
  dc_.moveTo(0, 0);
}

void ControlSurface::refresh() {
  if (site_) site_->refresh();
}

void ControlSurface::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  cls();
  dc_.setBkColor(gdi::resolveColour(color, kUntranslatable));
}

void ControlSurface::setBackStyle(BackStyle style) {
  backStyle_ = style;
  refresh();
}

void ControlSurface::setForeColor(gdi::OleColor color) {
  foreColor_ = color;
  syncDcColours();
}

void ControlSurface::syncDcColours() {
  const gdi::ColorRef c = gdi::resolveColour(foreColor_, kUntranslatable);
  dc_.selectPen(gdi::Pen{c, 1, false});
  dc_.setTextColor(c);
  dc_.setBkColor(gdi::resolveColour(backColor_, kUntranslatable));
}

void ControlSurface::setMaskPicture(std::optional<gdi::Surface> picture) {
  maskPicture_ = std::move(picture);
  maskIsImage_ = false;
  ++maskVersion_;
}

void ControlSurface::setMaskPictureToImage() {
  maskPicture_.reset();
  maskIsImage_ = true;
  ++maskVersion_;
}

const std::optional<gdi::Surface>& ControlSurface::maskPicture() const {
  // Asked for as a picture of its own, the image standing for the mask is copied as
  // it is now; the copy keeps its memory from one call to the next.
  if (maskIsImage_) maskPicture_ = image_;
  return maskPicture_;
}

void ControlSurface::setMousePointer(CursorKind kind) {
  mousePointer_ = kind;
  if (site_) site_->mousePointerChanged();
}
void ControlSurface::setMouseIcon(gdi::Picture icon) {
  mouseIcon_ = std::move(icon);
  if (site_) site_->mousePointerChanged();
}
void ControlSurface::setCursorPicture(std::optional<CursorPicture> cursor) {
  cursorPicture_ = std::move(cursor);
  if (site_) site_->mousePointerChanged();
}
void ControlSurface::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (site_) site_->enabledChanged();
}

void ControlSurface::paintPicture(const gdi::Surface& picture, int x, int y) {
  gdi::drawPicture(image_, picture, x, y);
}

void ControlSurface::setWindowRegion(std::optional<gdi::Region> region, bool redraw) {
  windowRegion_ = std::move(region);
  if (site_) site_->windowRegionChanged(redraw);
}

void ControlSurface::startDrag() {
  if (site_) site_->startDrag();
}

void ControlSurface::setCapture() {
  if (site_) site_->setCapture();
}
void ControlSurface::releaseCapture() {
  if (site_) site_->releaseCapture();
}
bool ControlSurface::hasCapture() const { return site_ && site_->hasCapture(); }
gdi::Point ControlSurface::cursorPosScreen() const { return site_ ? site_->cursorPosScreen() : gdi::Point{}; }
gdi::Point ControlSurface::screenToClient(gdi::Point screen) const {
  return site_ ? site_->screenToClient(screen) : screen;
}
void ControlSurface::setCursor(CursorKind kind) {
  if (site_) site_->setCursor(kind);
}

QRect ControlSurface::updateShownImage(const QRect& area) {
  const int w = image_.width(), h = image_.height();
  const bool newSize = shown_.size() != QSize(w, h);
  if (newSize) {
    shown_ = QImage(w, h, QImage::Format_ARGB32);  // null when empty, or too big to hold
    if (shown_.isNull()) return QRect(0, 0, w, h);
    shown_.fill(Qt::transparent);
  }
  const gdi::Surface* const maskPixels = backStyle_ == BackStyle::Transparent ? this->maskPixels() : nullptr;
  const std::uint32_t key = gdi::toPixel(gdi::resolveColour(maskColor_, kUntranslatable));
  const int maskWidth = maskPixels ? std::min(w, maskPixels->width()) : 0;
  const int maskHeight = maskPixels ? std::min(h, maskPixels->height()) : 0;
  const QRect scanned = area & QRect(0, 0, w, h);
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = scanned.top(); y <= scanned.bottom(); ++y) {
    const std::uint32_t* source = image_.row(y);
    const std::uint32_t* mask = y < maskHeight ? maskPixels->row(y) : nullptr;
    auto* shown = reinterpret_cast<QRgb*>(shown_.scanLine(y));
    auto pixel = [&](int x) { return mask && x < maskWidth && mask[x] == key ? 0u : QRgb(source[x] | 0xFF000000u); };
    // The first and last pixels of the row that change; those between are written
    // whole (the unchanged ones keep their value), which is quicker on a row that
    // changes mostly or not at all than choosing pixel by pixel.
    int first = scanned.left();
    while (first <= scanned.right() && shown[first] == pixel(first)) ++first;
    if (first > scanned.right()) continue;
    int last = scanned.right();
    while (shown[last] == pixel(last)) --last;
    if (mask)
      for (int x = first; x <= last; ++x) shown[x] = pixel(x);
    else
      for (int x = first; x <= last; ++x) shown[x] = QRgb(source[x] | 0xFF000000u);
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (newSize) return QRect(0, 0, w, h);
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void ControlSurface::setAccessKeys(const QString& keys) {
  if (keys == accessKeys_) return;
  accessKeys_ = keys;
  if (site_) site_->accessKeysChanged();
}

}  // namespace forms
