#include "platform/gdi/figure_band_memo.h"

#include <algorithm>

namespace gdi::figure {

namespace {
constexpr std::int64_t kMaxStep = 8;
}  // namespace

bool BandMemo::keeps(std::int64_t dx, std::int64_t dy) {
  return dx >= -kMaxStep && dx <= kMaxStep && dy >= -kMaxStep && dy <= kMaxStep;
}

const std::vector<BandMemo::Row>& BandMemo::rowsOf(std::int64_t dx, std::int64_t dy, PathPoint from,
                                                   const std::array<PathPoint, 4>& band, PolygonFiller& filler) {
  for (const Entry& e : entries_)
    if (e.dx == dx && e.dy == dy) return e.rows;
  // Cut the band on an area just larger than it, so that nothing of it is clipped:
  // its corners move to start one pixel in from the area's top-left corner.
  std::int64_t minX = band[0].x, maxX = band[0].x, minY = band[0].y, maxY = band[0].y;
  for (const PathPoint& p : band) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const std::int64_t shiftX = 1 - minX, shiftY = 1 - minY;
  std::array<PathPoint, 4> placed;
  for (std::size_t i = 0; i < band.size(); ++i) placed[i] = {band[i].x + shiftX, band[i].y + shiftY};
  Entry entry{dx, dy, {}};
  filler.forEachSpan(int(maxX - minX + 3), int(maxY - minY + 3), placed, FillMode::Alternate,
                     [&](std::int64_t y, std::int64_t x0, std::int64_t x1) {
                       entry.rows.push_back({y - shiftY - from.y, x0 - shiftX - from.x, x1 - shiftX - from.x});
                     });
  entries_.push_back(std::move(entry));
  return entries_.back().rows;
}

}  // namespace gdi::figure
