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

// An edge from its upper end to just above its lower end, and where it cuts the
// current row. The crossing x = upper.x + (lower.x - upper.x) * (y - upper.y) /
// (lower.y - upper.y), rounded up, is divided out once when the edge is met and
// then stepped row by row as quotient and remainder, which gives the very same
// integers without a 128-bit division on every row.
class EdgeWalk {
 public:
  EdgeWalk(Point upper, Point lower, int direction) : upper_(upper), lower_(lower), direction_(direction) {}
  std::int32_t upperY() const { return upper_.y; }
  std::int32_t lowerY() const { return lower_.y; }
  int direction() const { return direction_; }

  // Starts at row y (upper.y <= y < lower.y).
  void start(std::int64_t y) {
    dy_ = std::int64_t(lower_.y) - upper_.y;
    const std::int64_t run = std::int64_t(lower_.x) - upper_.x;
    const __int128 n = __int128(upper_.x) * dy_ + __int128(run) * (y - upper_.y);
    x_ = ceilDiv(n, dy_);
    remainder_ = std::int64_t(n - __int128(x_) * dy_);  // in (-dy, 0]
    stepX_ = -ceilDiv(-__int128(run), dy_);           // floor(run / dy)
    stepRemainder_ = run - stepX_ * dy_;               // in [0, dy)
  }
  std::int64_t x() const { return x_; }
  void nextRow() {
    x_ += stepX_;
    remainder_ += stepRemainder_;
    if (remainder_ > 0) {
      ++x_;
      remainder_ -= dy_;
    }
  }

 private:
  Point upper_, lower_;
  int direction_;
  std::int64_t dy_ = 1, x_ = 0, remainder_ = 0, stepX_ = 0, stepRemainder_ = 0;
};

}  // namespace

Region Region::polygon(std::span<const Point> points, FillMode mode, const Rect& within) {
  if (points.size() < 3) return {};
  std::int64_t top = INT64_MAX, bottom = INT64_MIN;
  for (const Point& p : points) {
    top = std::min<std::int64_t>(top, p.y);
    bottom = std::max<std::int64_t>(bottom, p.y);
  }
  top = std::max({top, -kRowLimit, std::int64_t(within.top)});
  bottom = std::min({bottom, kRowLimit, std::int64_t(within.bottom)});

  // The edges by their upper end; each row looks only at the edges that span it,
  // so a polygon of many points costs its crossings, not rows times points.
  std::vector<EdgeWalk> edges;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    const Point& q = points[(i + 1) % points.size()];
    if (p.y == q.y) continue;
    edges.emplace_back(p.y < q.y ? p : q, p.y < q.y ? q : p, p.y < q.y ? 1 : -1);
  }
  std::sort(edges.begin(), edges.end(), [](const EdgeWalk& a, const EdgeWalk& b) { return a.upperY() < b.upperY(); });

  RegionBuilder builder;
  std::vector<Crossing> crossings;
  std::vector<Span> spans;
  std::vector<EdgeWalk*> active;
  std::size_t nextEdge = 0;
  for (std::int64_t y = top; y < bottom; ++y) {
    // Rows that no edge spans are empty: go on to the next edge's first row.
    if (active.empty()) {
      if (nextEdge == edges.size()) break;
      y = std::max<std::int64_t>(y, edges[nextEdge].upperY());
      if (y >= bottom) break;
    }
    while (nextEdge < edges.size() && edges[nextEdge].upperY() <= y) {
      EdgeWalk& e = edges[nextEdge++];
      if (e.lowerY() <= y) continue;
      e.start(y);
      active.push_back(&e);
    }
    crossings.clear();
    for (const EdgeWalk* e : active) crossings.push_back({e->x(), e->direction()});
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    spans.clear();
    int winding = 0;
    for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
      winding += crossings[k].direction;
      const bool filled = mode == FillMode::Alternate ? k % 2 == 0 : winding != 0;
      const std::int64_t x0 = std::max<std::int64_t>(crossings[k].x, within.left);
      const std::int64_t x1 = std::min<std::int64_t>(crossings[k + 1].x, within.right);
      if (filled && x0 < x1) spans.push_back({std::int32_t(x0), std::int32_t(x1)});
    }
    normalizeSpans(spans);
    builder.addBand(std::int32_t(y), std::int32_t(y + 1), spans);
    std::erase_if(active, [y](const EdgeWalk* e) { return e->lowerY() <= y + 1; });
    for (EdgeWalk* e : active) e->nextRow();
  }
  return builder.finish();
}

}  // namespace gdi
