#pragma once
// The drawing steps the recipes are written in. Coordinates are pixels of the
// control; W and H are its client size.

#include "controls/tombol/drawing/draw_context.h"

namespace tombol::detail {

// The rectangle from (x, y) to (x + w, y + h), right and bottom edges excluded.
void fill(DrawContext& cx, int x, int y, int w, int h, gdi::ColorRef c);
// A one-pixel border just inside that rectangle.
void frame(DrawContext& cx, int x, int y, int w, int h, gdi::ColorRef c);
// A one-pixel line; its end point stays unpainted.
void line(DrawContext& cx, int x1, int y1, int x2, int y2, gdi::ColorRef c);
void dot(DrawContext& cx, int x, int y, gdi::ColorRef c);
// The four pixels one step inside the corners.
void corners(DrawContext& cx, gdi::ColorRef c);

// A two-ring bevel: c1 top and left, c2 right and bottom on the outer ring, c3 and c4
// the same on the ring inside it (left out when `single`). `inset` 0 draws the outer
// ring on the control's edge, -1 one pixel inside it.
void bevel(DrawContext& cx, gdi::ColorRef c1, gdi::ColorRef c2, gdi::ColorRef c3, gdi::ColorRef c4, int inset,
           bool single);
inline void singleBevel(DrawContext& cx, gdi::ColorRef c1, gdi::ColorRef c2) { bevel(cx, c1, c2, 0, 0, 0, true); }

// The ellipse inscribed in the control, outlined with a 2-pixel pen and filled.
void oval(DrawContext& cx, gdi::ColorRef pen, gdi::ColorRef brush);

// The offset of row i (1..H) of a ramp of `span` over the height: -(span / H) x i to
// the nearest integer, halves to even.
int rampOffset(int span, int height, int i);
// Rows 1 to H, each darker than the last by span / H.
void ramp(DrawContext& cx, gdi::ColorRef base, int span, bool proportional);

// The dotted focus rectangle at FocusBox, while focused and ShowFocusRect.
void focusMark(DrawContext& cx);
// A frame around the caption instead of the focus rectangle, under the same condition.
void captionFocus(DrawContext& cx);
// The parent's pixels behind the control, for the transparent look.
void backdrop(DrawContext& cx);

}  // namespace tombol::detail
