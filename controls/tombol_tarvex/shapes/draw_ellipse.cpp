#include "controls/tombol_tarvex/shapes/draw_ellipse.h"

#include "controls/tombol_tarvex/shapes/stroke_drawing.h"
#include "platform/gdi/rounding.h"

namespace tombol_tarvex {

namespace {

using P = gdi::Point;

// The border, the focus outline and stroke i are rounded rectangles `inset` pixels in
// from the top-left corner and inset + 1 from the bottom-right (the far edges are
// exclusive), with a corner ellipse as wide and high as the far corner's coordinates:
// larger than the figure, so each is the full ellipse inscribed in it.
Figure ellipseInset(int inset, int w, int h) {
  const P farCorner{w - 1 - inset, h - 1 - inset};
  return Figure::roundRect(P{inset, inset}, farCorner, gdi::Size{farCorner.x, farCorner.y});
}

// Arcs run counterclockwise: a, b and d over the upper-left half, c over the lower
// right, e and g the right half of an inner ellipse, the band round the inside.
FigureList ellipseStroke(Stroke stroke, int w, int h) {
  const int halfW = gdi::roundHalfEven(w / 2.0);
  const int halfH = gdi::roundHalfEven(h / 2.0);
  const int thirdW = gdi::roundHalfEven(w / 3.0);
  switch (stroke) {
    case Stroke::SunkenEdge:       // a
    case Stroke::SunkenEdgeBevel:  // a1
    case Stroke::RaisedEdge:       // d
    case Stroke::RaisedEdgeBevel:  // d1
      return {Figure::arc(P{w - 2, h - 2}, P{1, 1}, P{w - 2, 1}, P{1, h - 2})};
    case Stroke::SunkenInner:  // b
      return {Figure::arc(P{w - 3, h - 3}, P{2, 2}, P{w - 3, 2}, P{2, h - 3})};
    case Stroke::RaisedShadow:  // c
      return {Figure::arc(P{1, 1}, P{w - 3, h - 3}, P{thirdW, halfH}, P{w - 3, 1})};
    case Stroke::FlatShadow:  // e
      return {Figure::arc(P{w - 3, h - 3}, P{2, 2}, P{halfW, h - 3}, P{halfW, 3})};
    case Stroke::FlatHighlight:  // f
      return {Figure::arc(P{w - 3, h - 3}, P{2, 2}, P{halfW, 2}, P{halfW, h - 2}),
              Figure::arc(P{w - 2, h - 2}, P{1, 1}, P{halfW, h - 2}, P{halfW, 2})};
    case Stroke::PressedHighlight:  // g
      return {Figure::arc(P{w - 4, h - 4}, P{3, 3}, P{halfW, h - 2}, P{halfW, 3})};
    case Stroke::Band1:  // h1
      return {Figure::arc(P{2, 2}, P{w - 3, h - 3}, P{2, h - 3}, P{w - 3, h - 3})};
    case Stroke::Band2Hover:  // h2
    case Stroke::Band2Focus:
      return {Figure::arc(P{2, 2}, P{w - 3, h - 4}, P{3, 3}, P{w - 2, 4})};
    case Stroke::Band3:  // h3
      return {Figure::arc(P{3, 3}, P{w - 4, h - 3}, P{2, 3}, P{w - 2, 3})};
    case Stroke::Band4:  // h4
      return {Figure::arc(P{w - 3, h - 2}, P{2, 2}, P{w - 3, 3}, P{3, 3})};
    case Stroke::Band5:  // h5
      return {Figure::arc(P{w - 3, h - 3}, P{3, 3}, P{w - 3, 4}, P{4, 4})};
    case Stroke::InnerRing:  // i
      return {ellipseInset(2, w, h)};
  }
  return {};
}

}  // namespace

void DrawEllipse(OutlineTarget& target) {
  const int w = target.width();
  const int h = target.height();
  target.surface.setWindowRegion(gdi::Region::ellipse(0, 0, w, h), true);
  drawFigure(target.surface.hdc(), ellipseInset(1, w, h));
  drawStyleStrokes(target, [w, h](Stroke s) { return ellipseStroke(s, w, h); });
  drawFocusOutline(target, {ellipseInset(4, w, h)});
}

}  // namespace tombol_tarvex
