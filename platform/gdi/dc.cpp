// Device-context state and single pixels. Fills, gradients, text and transfers
// live in files of their own.
#include "platform/gdi/dc.h"

namespace gdi {

// Each setter stores the new state and returns the old one, so a caller can restore it after
// drawing.
Point DC::moveTo(int x, int y) { Point old = position_; position_ = {x, y}; return old; }
Pen DC::selectPen(const Pen& pen) { Pen old = pen_; pen_ = pen; return old; }
Brush DC::selectBrush(const Brush& brush) { Brush old = brush_; brush_ = brush; return old; }
FillMode DC::setPolyFillMode(FillMode mode) { FillMode old = fillMode_; fillMode_ = mode; return old; }
ColorRef DC::setTextColor(ColorRef color) { ColorRef old = textColor_; textColor_ = color; return old; }
ColorRef DC::setBkColor(ColorRef color) { ColorRef old = bkColor_; bkColor_ = color; return old; }
BkMode DC::setBkMode(BkMode mode) { BkMode old = bkMode_; bkMode_ = mode; return old; }
Font DC::selectFont(const Font& font) { Font old = font_; font_ = font; return old; }

// Surface pixels are stored as 0x00RRGGBB, so fromPixel reorders them back into a ColorRef.
ColorRef DC::getPixel(int x, int y) const {
  if (!surface_->contains(x, y)) return kInvalidColor;
  return fromPixel(surface_->at(x, y));
}

ColorRef DC::setPixel(int x, int y, ColorRef color) {
  if (!surface_->contains(x, y)) return kInvalidColor;
  surface_->at(x, y) = toPixel(color);
  // The returned colour drops the high byte; for example, 0x12345678 returns 0x00345678. A written
  // pixel therefore never returns kInvalidColor, which setPixelV relies on.
  return color & 0x00FFFFFFu;
}

}  // namespace gdi
