// Solid pens along pen paths: one-pixel lines, or dots and bands for wide pens.
#include "platform/gdi/figure_pen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/figure_ellipse_sampler.h"
#include "platform/gdi/figure_line.h"
#include "platform/gdi/figure_outline.h"
#include "platform/gdi/figure_pen_dot.h"
#include "platform/gdi/span_fill.h"

namespace gdi::figure {

static_assert(kMaxPenWidth <= kTraceLimit, "a dot's ellipse is traced exactly");

PenStroke::PenStroke(Surface& surface, std::uint32_t pixel, int width)
    : surface_(surface), pixel_(pixel), width_(std::clamp(width, 1, kMaxPenWidth)) {
  if (width_ >= 3) dot_ = penDot(width_);
}

void PenStroke::draw(std::span<const PathPoint> path, bool closed) {
  // A single point is no stroke, not even for a wide pen's dot.
  const std::size_t n = path.size();
  if (n < 2) return;
  const std::size_t segments = closed ? n : n - 1;
  if (width_ == 1) {
    for (std::size_t i = 0; i < segments; ++i) thinSegment(path[i], path[(i + 1) % n]);
    return;
  }
  StrokeCoverage coverage(surface_, pixel_);
  for (const PathPoint& p : path) {
    if (coverage.complete()) return;
    wideDot(coverage, p);
  }
  for (std::size_t i = 0; i < segments; ++i) {
    if (coverage.complete()) return;
    wideSegment(coverage, path[i], path[(i + 1) % n]);
  }
}

void PenStroke::thinSegment(PathPoint from, PathPoint to) {
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  // Curves are mostly steps to a neighbouring pixel, which paint just their start.
  if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
    if ((dx != 0 || dy != 0) && from.x >= 0 && from.y >= 0 && from.x < surface_.width() &&
        from.y < surface_.height()) {
      surface_.at(int(from.x), int(from.y)) = pixel_;
    }
    return;
  }
  paintThinLine(surface_, pixel_, from, to);
}

// floor(width * |along| / length) + 1 for a segment (across, along): how many
// pixels the band covers along one axis. Exact in integers; the square root only
// gives a first guess.
std::int64_t PenStroke::normalSpan(std::int64_t along, std::int64_t across) const {
  const __int128 a = along < 0 ? -along : along;
  const __int128 lengthSquared = __int128(along) * along + __int128(across) * across;
  const __int128 limit = __int128(width_) * width_ * a * a;  // (width * |along|)^2
  std::int64_t k = std::int64_t(double(width_) * double(a) / std::sqrt(double(lengthSquared)));
  while (k > 0 && __int128(k) * k * lengthSquared > limit) --k;
  while (__int128(k + 1) * (k + 1) * lengthSquared <= limit) ++k;
  return k + 1;
}

// A dot reaches half the width from its point, a band half the width and one pixel
// (its larger half, at most (width + 2) / 2) from its ends; a pixel more for safety.
// Round a huge ellipse's outline the points beside a corner of the surface are
// near it along each axis but not across the diagonal: for a step to a neighbour
// the true distance decides, with room for the step and the band's rounding.
bool PenStroke::farOutside(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
  const std::int64_t margin = width_ / 2 + 2;
  if (std::max(x0, x1) < -margin || std::max(y0, y1) < -margin || std::min(x0, x1) > surface_.width() + margin ||
      std::min(y0, y1) > surface_.height() + margin)
    return true;
  if (std::abs(x1 - x0) > 1 || std::abs(y1 - y0) > 1) return false;
  // Both within `margin` of the surface along each axis here, so the squares are small.
  const std::int64_t dx = std::max<std::int64_t>({-x0, x0 - (surface_.width() - 1), 0});
  const std::int64_t dy = std::max<std::int64_t>({-y0, y0 - (surface_.height() - 1), 0});
  const std::int64_t reach = width_ / 2 + 4;
  return dx * dx + dy * dy > reach * reach;
}

void PenStroke::wideDot(StrokeCoverage& coverage, PathPoint at) {
  if (farOutside(at.x, at.y, at.x, at.y)) return;
  if (width_ == 2) {
    coverage.paintBox(at.x - 1, at.y - 1, at.x + 1, at.y + 1);
    return;
  }
  // Only the dot's rows that land on the surface's open rows: a wide pen's dot has
  // thousands of rows, a small surface a handful.
  const std::int64_t top = at.y - width_ / 2;
  const std::int64_t rows = std::int64_t(dot_->rows.size());
  const std::int64_t first = std::max<std::int64_t>(0, coverage.openBegin() - top);
  const std::int64_t last = std::min<std::int64_t>(rows, coverage.openEnd() - top);
  const PenDot::Row* dot = dot_->rows.data();
  for (std::int64_t i = first; i < last; ++i) {
    coverage.paint(top + i, at.x + dot[i].left, at.x + dot[i].right);
  }
}

void PenStroke::wideSegment(StrokeCoverage& coverage, PathPoint from, PathPoint to) {
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  if (dx == 0 && dy == 0) return;
  if (farOutside(from.x, from.y, to.x, to.y)) return;
  // Level and upright bands are boxes with the dots' offset: the pen's half,
  // rounded down, before the path and the rest after it.
  const std::int64_t before = width_ / 2;
  if (dy == 0) {
    coverage.paintBox(std::min(from.x, to.x), from.y - before, std::max(from.x, to.x), from.y - before + width_);
    return;
  }
  if (dx == 0) {
    coverage.paintBox(from.x - before, std::min(from.y, to.y), from.x - before + width_, std::max(from.y, to.y));
    return;
  }
  // A slanted band. Along each axis it spans floor(w * |n|) + 1 pixels, n being
  // the unit normal of the segment and w the pen width, split between the two
  // sides with the larger half on the side that lies right of the path in x; in y
  // on the lower side, or on the upper one for lines that fall to the right.
  const std::int64_t spanX = normalSpan(dy, dx);
  const std::int64_t spanY = normalSpan(dx, dy);
  const std::int64_t bigX = (spanX + 1) / 2;
  const std::int64_t bigY = (spanY + 1) / 2;
  const bool fallsRight = (dx > 0) == (dy > 0);
  // Side a lies along the normal (-dy, dx), side b against it.
  const bool aRight = -dy > 0;
  const bool aLower = dx > 0;
  const std::int64_t aX = aRight ? bigX : -(spanX - bigX);
  const std::int64_t bX = aRight ? -(spanX - bigX) : bigX;
  const std::int64_t upperY = fallsRight ? -bigY : -(spanY - bigY);
  const std::int64_t lowerY = fallsRight ? spanY - bigY : bigY;
  const PathPoint a{aX, aLower ? lowerY : upperY};
  const PathPoint b{bX, aLower ? upperY : lowerY};
  const std::array<PathPoint, 4> band{{{from.x + a.x, from.y + a.y},
                                       {to.x + a.x, to.y + a.y},
                                       {to.x + b.x, to.y + b.y},
                                       {from.x + b.x, from.y + b.y}}};
  if (BandMemo::keeps(dx, dy)) {
    // Only the band's rows that may still change (they run top to bottom): a wide
    // pen's band has thousands of rows, a small surface a handful.
    const std::vector<BandMemo::Row>& rows = bands_.rowsOf(dx, dy, from, band, filler_);
    auto row = std::partition_point(rows.begin(), rows.end(),
                                    [&](const BandMemo::Row& r) { return from.y + r.y < coverage.openBegin(); });
    for (; row != rows.end() && from.y + row->y < coverage.openEnd(); ++row)
      coverage.paint(from.y + row->y, from.x + row->left, from.x + row->right);
    return;
  }
  filler_.forEachSpan(surface_.width(), surface_.height(), band, FillMode::Alternate,
                      [&](std::int64_t y, std::int64_t x0, std::int64_t x1) { coverage.paint(y, x0, x1); });
}

}  // namespace gdi::figure
