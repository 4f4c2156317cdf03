#pragma once
// Fills the inside of a closed path the way a polygon region covers pixels: a pixel
// belongs to the polygon when its top-left corner does. Row y is cut by the edges
// that span it (an edge covers the rows from its upper end to just above its lower
// end) and a run between crossings xa <= xb covers ceil(xa) <= x < ceil(xb).
// Alternate mode fills every other run; winding mode the runs where the edges'
// directions do not cancel. Only the rows and columns of the surface are visited.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/gdi/figure_path.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace gdi::figure {

class PolygonFiller {
 public:
  void fill(Surface& surface, std::uint32_t pixel, std::span<const PathPoint> points, FillMode mode);

  // The runs the fill covers on a width x height surface, row by row, handed to
  // `span(y, x0, x1)` (x0 < x1 may reach one pixel beyond either side).
  using SpanSink = std::function<void(std::int64_t y, std::int64_t x0, std::int64_t x1)>;
  void forEachSpan(int width, int height, std::span<const PathPoint> points, FillMode mode, const SpanSink& span);

 private:
  struct Edge {
    PathPoint upper;
    PathPoint lower;
    int direction;  // +1 for an edge going down, -1 going up
  };
  struct Crossing {
    std::int64_t x;
    int direction;
  };
  std::vector<Edge> edges_;
  std::vector<Edge> active_;  // the edges that cross the row being cut
  std::vector<Crossing> crossings_;  // reused from row to row
};

}  // namespace gdi::figure
