// Polygon regions. A pixel (x, y) belongs to the polygon when its top-left corner
// does: each row y is cut by the edges that span it (an edge covers the rows from
// its upper end to just above its lower end), and a run between two crossings at
// xa <= xb covers the pixels ceil(xa) <= x < ceil(xb). Alternate mode fills every
// other run; winding mode fills the runs where the edges' directions do not cancel.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/crossing_division.h"
#include "platform/gdi/region.h"
#include "platform/gdi/region_builder.h"

namespace gdi {

namespace {

// Rows farther than this from the origin are left out: a polygon region outlines a
// window or control, far smaller than this, and the bound keeps the time and the
// memory of a region finite for any coordinates (each row may be a band).
constexpr std::int64_t kRowLimit = std::int64_t(1) << 16;

struct Crossing {
  std::int64_t x;  // the first pixel at or right of the crossing
  int direction;   // +1 for an edge going down, -1 going up
};

using detail::ceilDiv;

}  // namespace

Region Region::polygon(std::span<const Point> points, FillMode mode) {
  if (points.size() < 3) return {};
  std::int64_t top = INT64_MAX, bottom = INT64_MIN;
  for (const Point& p : points) {
    top = std::min<std::int64_t>(top, p.y);
    bottom = std::max<std::int64_t>(bottom, p.y);
  }
  top = std::max(top, -kRowLimit);
  bottom = std::min(bottom, kRowLimit);

  // The edges by their upper end; each row looks only at the edges that span it,
  // so a polygon of many points costs its crossings, not rows times points.
  struct Edge {
    Point upper;
    Point lower;
    int direction;
  };
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    const Point& q = points[(i + 1) % points.size()];
    if (p.y == q.y) continue;
    edges.push_back({p.y < q.y ? p : q, p.y < q.y ? q : p, p.y < q.y ? 1 : -1});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.upper.y < b.upper.y; });

  RegionBuilder builder;
  std::vector<Crossing> crossings;
  std::vector<Span> spans;
  std::vector<const Edge*> active;
  std::size_t nextEdge = 0;
  for (std::int64_t y = top; y < bottom; ++y) {
    while (nextEdge < edges.size() && edges[nextEdge].upper.y <= y) active.push_back(&edges[nextEdge++]);
    std::erase_if(active, [y](const Edge* e) { return e->lower.y <= y; });
    crossings.clear();
    for (const Edge* e : active) {
      const Point& upper = e->upper;
      const Point& lower = e->lower;
      // x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y), rounded up.
      const __int128 dy = std::int64_t(lower.y) - upper.y;
      const __int128 n = __int128(upper.x) * dy + __int128(std::int64_t(lower.x) - upper.x) * (y - upper.y);
      crossings.push_back({ceilDiv(n, dy), e->direction});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    spans.clear();
    int winding = 0;
    for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
      winding += crossings[k].direction;
      const bool filled = mode == FillMode::Alternate ? k % 2 == 0 : winding != 0;
      if (filled) spans.push_back({std::int32_t(crossings[k].x), std::int32_t(crossings[k + 1].x)});
    }
    normalizeSpans(spans);
    builder.addBand(std::int32_t(y), std::int32_t(y + 1), spans);
  }
  return builder.finish();
}

}  // namespace gdi
