#include "controls/tombol/drawing/recipe_notation.h"

#include <algorithm>

#include "platform/gdi/rounding.h"

namespace tombol::detail {

void fill(DrawContext& cx, int x, int y, int w, int h, gdi::ColorRef c) {
  cx.dc.fillRect(gdi::Rect{x, y, x + w, y + h}, c);
}

void frame(DrawContext& cx, int x, int y, int w, int h, gdi::ColorRef c) {
  cx.dc.frameRect(gdi::Rect{x, y, x + w, y + h}, c);
}

void line(DrawContext& cx, int x1, int y1, int x2, int y2, gdi::ColorRef c) {
  cx.dc.selectPen(gdi::Pen{c, 1, false});
  cx.dc.moveTo(x1, y1);
  cx.dc.lineTo(x2, y2);
}

void dot(DrawContext& cx, int x, int y, gdi::ColorRef c) { cx.dc.setPixelV(x, y, c); }

void corners(DrawContext& cx, gdi::ColorRef c) {
  dot(cx, 1, 1, c);
  dot(cx, 1, cx.H() - 2, c);
  dot(cx, cx.W() - 2, 1, c);
  dot(cx, cx.W() - 2, cx.H() - 2, c);
}

// One polyline per ring, starting at the bottom-left corner: up, right, down, and
// back left one pixel past the start so that the corner pixel is painted too.
void bevel(DrawContext& cx, gdi::ColorRef c1, gdi::ColorRef c2, gdi::ColorRef c3, gdi::ColorRef c4, int inset,
           bool single) {
  gdi::DC& dc = cx.dc;
  const int k = -inset;
  const int r = cx.W() - 1 + inset;
  const int b = cx.H() - 1 + inset;
  dc.moveTo(k, b);
  dc.selectPen(gdi::Pen{c1, 1, false});
  dc.lineTo(k, k);
  dc.lineTo(r, k);
  dc.selectPen(gdi::Pen{c2, 1, false});
  dc.lineTo(r, b);
  dc.lineTo(k - 1, b);
  dc.moveTo(k + 1, b - 1);
  if (single) return;
  dc.selectPen(gdi::Pen{c3, 1, false});
  dc.lineTo(k + 1, k + 1);
  dc.lineTo(r - 1, k + 1);
  dc.selectPen(gdi::Pen{c4, 1, false});
  dc.lineTo(r - 1, b - 1);
  dc.lineTo(k, b - 1);
}

void oval(DrawContext& cx, gdi::ColorRef pen, gdi::ColorRef brush) {
  cx.dc.selectPen(gdi::Pen{pen, 2, false});
  cx.dc.selectBrush(gdi::Brush::solid(brush));
  cx.dc.ellipse(0, 0, cx.W(), cx.H());
  cx.dc.selectBrush(gdi::Brush{});
}

// The step is a single-precision quotient and its product with the row stays in
// single precision. That product lands on the true halves where the exact ramp has
// them (25 / 30 x 9 = 7.5 rounds to 8), while a double product of the slightly
// short single step would fall just below them (7.4999998 rounds to 7).
int rampOffset(int span, int height, int i) {
  const float step = float(span) / float(height);
  const float offset = -step * float(i);
  return gdi::roundHalfEven(offset);
}

void ramp(DrawContext& cx, gdi::ColorRef base, int span, bool proportional) {
  const int h = cx.H();
  for (int i = 1; i <= h; ++i) {
    const int n = rampOffset(span, h, i);
    line(cx, 0, i, cx.W(), i, proportional ? cx.offP(base, n) : cx.off(base, n));
  }
}

void focusMark(DrawContext& cx) {
  if (!cx.in.showFocusRect || !cx.in.hasFocus) return;
  cx.dc.setTextColor(cx.tones.ForeTone);
  cx.dc.drawFocusRect(cx.in.focusBox);
}

void captionFocus(DrawContext& cx) {
  if (!cx.in.hasFocus || !cx.in.showFocusRect) return;
  const gdi::Rect& box = cx.in.captionBox;
  frame(cx, box.left - 2, box.top - 1, int(box.width()) + 4, int(box.height()) + 2, 0x00CC9999);
}

void backdrop(DrawContext& cx) {
  const gdi::Surface* background = cx.in.background;
  if (background == nullptr) return;
  gdi::Surface& target = cx.dc.surface();
  const int w = std::min({cx.W(), background->width(), target.width()});
  const int h = std::min({cx.H(), background->height(), target.height()});
  for (int y = 0; y < h; ++y) std::copy_n(background->row(y), w, target.row(y));
}

}  // namespace tombol::detail
