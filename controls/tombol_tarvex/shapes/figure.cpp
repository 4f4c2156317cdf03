/*
 * Builds Figure values in fixed-size arrays and replays them on a device context. Each factory
 * fills in kind, points, count and corner, and drawFigure reads them back according to the kind.
 * FigureList keeps up to six figures in drawing order, and drawFigures draws them one after
 * another.
 */
#include "controls/tombol_tarvex/shapes/figure.h"

#include <cassert>

namespace tombol_tarvex {

Figure Figure::polyline(std::initializer_list<gdi::Point> pts) {
  Figure f;
  f.kind = Kind::Polyline;
  for (const gdi::Point& p : pts) f.addPoint(p);
  return f;
}

void Figure::addPoint(gdi::Point p) {
  // The array holds eight points; a ninth trips the assert.
  assert(count < points.size());
  points[count++] = p;
}

Figure Figure::arc(gdi::Point boxA, gdi::Point boxB, gdi::Point start, gdi::Point end) {
  Figure f;
  f.kind = Kind::Arc;
  // Two box corners come first and then the start and end points, in the order that drawFigure
  // passes them to dc.arc.
  f.points = {boxA, boxB, start, end};
  f.count = 4;
  return f;
}

// A single int gives a corner ellipse of equal width and height, so 16 becomes Size{16, 16}.
Figure Figure::roundRect(gdi::Point a, gdi::Point b, int corner) { return roundRect(a, b, gdi::Size{corner, corner}); }

Figure Figure::roundRect(gdi::Point a, gdi::Point b, gdi::Size corner) {
  Figure f;
  f.kind = Kind::RoundRect;
  f.points[0] = a;
  f.points[1] = b;
  f.count = 2;
  f.corner = corner;
  return f;
}

FigureList::FigureList(std::initializer_list<Figure> figures) {
  for (const Figure& f : figures) add(f);
}

void FigureList::add(const Figure& figure) {
  assert(count < items.size());
  items[count++] = figure;
}

void drawFigure(gdi::DC& dc, const Figure& f) {
  const auto& p = f.points;
  switch (f.kind) {
    case Figure::Kind::Polyline:
      // An empty polyline leaves the pen where it stands, and a polyline with one point only moves
      // it.
      if (f.count == 0) return;
      dc.moveTo(p[0].x, p[0].y);
      // Each lineTo starts where the previous one ended, so afterwards the pen rests on the last
      // point.
      for (std::size_t i = 1; i < f.count; ++i) dc.lineTo(p[i].x, p[i].y);
      break;
    case Figure::Kind::Arc:
      dc.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
      break;
    case Figure::Kind::RoundRect:
      dc.roundRect(p[0].x, p[0].y, p[1].x, p[1].y, f.corner.cx, f.corner.cy);
      break;
    case Figure::Kind::Polygon:
      // Only the first count points go to the polygon.
      dc.polygon(std::span<const gdi::Point>(p.data(), f.count));
      break;
  }
}

void drawFigures(gdi::DC& dc, const FigureList& figures) {
  for (const Figure& f : figures) drawFigure(dc, f);
}

}  // namespace tombol_tarvex
