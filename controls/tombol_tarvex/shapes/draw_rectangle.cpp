/*
 * Draws the plain rectangular outline: a one-pixel frame traced from the pen's current position,
 * no window region, then the style strokes and a focus outline as polylines in pixel coordinates
 * taken from the button's width and height. rectangleStroke turns each Stroke into its figures and
 * is handed to drawStyleStrokes through a lambda that captures w and h.
 */
#include "controls/tombol_tarvex/shapes/draw_rectangle.h"

#include "controls/tombol_tarvex/shapes/stroke_drawing.h"

namespace tombol_tarvex {

namespace {

using P = gdi::Point;

// A polyline paints its start but not its end, so with w = 10 and h = 6 the SunkenEdge path paints
// the top row from x = 9 down to 1 and then the left column from y = 0 to 4.
FigureList rectangleStroke(Stroke stroke, int w, int h) {
  switch (stroke) {
    case Stroke::SunkenEdge:
    case Stroke::SunkenEdgeBevel:
    case Stroke::RaisedEdge:
    case Stroke::RaisedEdgeBevel:
      return {Figure::polyline({P{w - 1, 0}, P{0, 0}, P{0, h - 1}})};
    case Stroke::SunkenInner:
      return {Figure::polyline({P{w - 1, 1}, P{1, 1}, P{1, h - 1}})};
    case Stroke::RaisedShadow:
      return {Figure::polyline({P{w - 2, 0}, P{w - 2, h - 2}, P{0, h - 2}})};
    case Stroke::FlatShadow:
      return {Figure::polyline({P{w - 2, 1}, P{w - 2, h - 2}, P{2, h - 2}})};
    case Stroke::FlatHighlight:
      return {Figure::polyline({P{w - 1, 1}, P{1, 1}, P{1, h - 1}, P{w - 1, h - 1}, P{w - 1, 1}})};
    case Stroke::PressedHighlight:
      return {Figure::polyline({P{2, h - 3}, P{w - 3, h - 3}, P{w - 3, 2}})};
    case Stroke::Band1:
      return {Figure::polyline({P{w - 2, h - 2}, P{0, h - 2}})};
    case Stroke::Band2Hover:
    case Stroke::Band2Focus:
      return {Figure::polyline({P{1, 1}, P{1, h - 3}, P{w - 2, h - 3}, P{w - 2, 1}})};
    case Stroke::Band3:
      return {Figure::polyline({P{2, 2}, P{2, h - 3}}), Figure::polyline({P{w - 3, h - 4}, P{w - 3, 2}})};
    case Stroke::Band4:
      return {Figure::polyline({P{1, 1}, P{w - 1, 1}})};
    case Stroke::Band5:
      return {Figure::polyline({P{2, 2}, P{w - 2, 2}})};
    case Stroke::InnerRing:
      return {Figure::polyline({P{1, 1}, P{1, h - 2}, P{w - 2, h - 2}, P{w - 2, 1}, P{1, 1}})};
  }
  // Only a Stroke value outside the named cases gets here, and its empty list draws nothing.
  return {};
}

}  // namespace

void DrawRectangle(OutlineTarget& target) {
  const int w = target.width();
  const int h = target.height();
  gdi::DC& dc = target.surface.hdc();

  // The frame starts from wherever the pen stands: the repaint's clear left it at the
  // origin, so the four lines close on (0, 0). The frame comes before the region.
  dc.lineTo(0, h - 1);
  dc.lineTo(w - 1, h - 1);
  dc.lineTo(w - 1, 0);
  dc.lineTo(0, 0);

  // Removes the window region, so a region that another shape set on an earlier repaint no longer
  // clips this rectangle.
  target.surface.setWindowRegion(std::nullopt, false);

  drawStyleStrokes(target, [w, h](Stroke s) { return rectangleStroke(s, w, h); });
  // The focus outline is a closed polyline inset four pixels from every edge; returning to (4, 4)
  // still paints that corner, because the first segment painted it as its start.
  drawFocusOutline(target, {Figure::polyline({P{4, 4}, P{4, h - 5}, P{w - 5, h - 5}, P{w - 5, 4}, P{4, 4}})});
}

}  // namespace tombol_tarvex
