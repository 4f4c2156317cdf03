// Scan-line fill of closed paths, clipped to the surface before any row is cut.
#include "platform/gdi/figure_polygon_fill.h"

#include <algorithm>

#include "platform/gdi/crossing_division.h"
#include "platform/gdi/span_fill.h"

namespace gdi::figure {

using detail::ceilDiv;

void PolygonFiller::fill(Surface& surface, std::uint32_t pixel, std::span<const PathPoint> points,
                         FillMode mode) {
  forEachSpan(surface.width(), surface.height(), points, mode,
              [&](std::int64_t y, std::int64_t x0, std::int64_t x1) { detail::fillSpan(surface, y, x0, x1, pixel); });
}

void PolygonFiller::forEachSpan(int width, int height, std::span<const PathPoint> points, FillMode mode,
                                const SpanSink& span) {
  if (points.size() < 3 || width <= 0 || height <= 0) return;
  std::int64_t top = points[0].y;
  std::int64_t bottom = points[0].y;
  for (const PathPoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  top = std::max<std::int64_t>(top, 0);
  bottom = std::min<std::int64_t>(bottom, height);
  // Crossings beyond the surface only need to keep their order: clamp them just
  // outside it, which also keeps every value small.
  const std::int64_t xLow = -1;
  const std::int64_t xHigh = std::int64_t(width) + 1;

  // Only edges that reach into the rows to fill take part: a huge figure has
  // most of its edges above or below the surface.
  edges_.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PathPoint& p = points[i];
    const PathPoint& q = points[(i + 1) % points.size()];
    if (p.y == q.y) continue;
    const bool down = p.y < q.y;
    const Edge edge{down ? p : q, down ? q : p, down ? 1 : -1};
    if (edge.lower.y > top && edge.upper.y < bottom) edges_.push_back(edge);
  }

  // A curve has hundreds of edges but crosses a row with a few: the edges join the
  // row's set as the rows reach their upper ends and leave it after their lower ends.
  // The crossings are sorted below, so the order the set keeps does not matter.
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.upper.y < b.upper.y; });
  active_.clear();
  std::size_t next = 0;
  for (std::int64_t y = top; y < bottom; ++y) {
    for (; next < edges_.size() && edges_[next].upper.y <= y; ++next) active_.push_back(edges_[next]);
    std::erase_if(active_, [y](const Edge& edge) { return y >= edge.lower.y; });
    crossings_.clear();
    for (const Edge& edge : active_) {
      const __int128 dy = edge.lower.y - edge.upper.y;
      const __int128 n = __int128(edge.upper.x) * dy + __int128(edge.lower.x - edge.upper.x) * (y - edge.upper.y);
      const std::int64_t x = std::clamp(ceilDiv(n, dy), xLow, xHigh);
      crossings_.push_back({x, edge.direction});
    }
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int winding = 0;
    for (std::size_t k = 0; k + 1 < crossings_.size(); ++k) {
      winding += crossings_[k].direction;
      const bool inside = mode == FillMode::Alternate ? k % 2 == 0 : winding != 0;
      if (inside && crossings_[k].x < crossings_[k + 1].x) span(y, crossings_[k].x, crossings_[k + 1].x);
    }
  }
}

}  // namespace gdi::figure
