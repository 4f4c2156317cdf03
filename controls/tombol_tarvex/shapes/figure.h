#pragma once
// The figures an outline renderer draws with the surface's pen: an open polyline
// (move to the first point, a line to each later one, end points not painted), an
// arc in a bounding box, an unfilled rounded rectangle, or an unfilled closed polygon.
// A stroke is a short list of figures drawn in one colour.

#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/gdi/dc.h"
#include "platform/gdi/geometry.h"

namespace tombol_tarvex {

struct Figure {
  enum class Kind { Polyline, Arc, RoundRect, Polygon };
  Kind kind = Kind::Polyline;
  // Polyline and Polygon: points[0..count). Arc: box corners then start and end
  // points (4 points). RoundRect: two corners in points[0..2) and the corner size.
  std::array<gdi::Point, 8> points{};
  std::size_t count = 0;
  gdi::Size corner{};

  static Figure polyline(std::initializer_list<gdi::Point> pts);
  static Figure arc(gdi::Point boxA, gdi::Point boxB, gdi::Point start, gdi::Point end);
  static Figure roundRect(gdi::Point a, gdi::Point b, int corner);
  // A corner ellipse as large as the figure makes the rounded rectangle an ellipse.
  static Figure roundRect(gdi::Point a, gdi::Point b, gdi::Size corner);
  void addPoint(gdi::Point p);
};

// A stroke's figures, in drawing order.
struct FigureList {
  std::array<Figure, 6> items{};
  std::size_t count = 0;

  FigureList() = default;
  FigureList(std::initializer_list<Figure> figures);
  void add(const Figure& figure);
  const Figure* begin() const { return items.data(); }
  const Figure* end() const { return items.data() + count; }
};

void drawFigure(gdi::DC& dc, const Figure& figure);
void drawFigures(gdi::DC& dc, const FigureList& figures);

}  // namespace tombol_tarvex
