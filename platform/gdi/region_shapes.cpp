// Rectangular, rounded-rectangle and elliptic regions.
//
// A rounded-rectangle region covers the box without its right column and bottom
// row and cuts each corner along a quarter of an ellipse whose extreme pixels
// lie ellipseWidth and ellipseHeight pixels apart (the ellipse is limited to the
// covered box, so an ellipse region is a rounded rectangle whose corner ellipse
// is the whole box). The ellipse is traced with the integer error-term stepping
// below; the first x it reaches on a row is that row's inset on both sides.
//
// A corner ellipse much taller than it is wide (3 x 12, say) runs out of width
// before its walk has reached the rows at its tips: the walk stops once it has
// crossed the middle column, and a row it never reached is not covered at all --
// it is not given the last inset, so the tips of such a corner are cut off
// whole. The row the final step lands on still counts as reached. This holds
// the same whichever way round the corners are given and whatever the region is
// combined with afterwards (tests/gdi/fixtures/regions/narrow_corner_*.gdi; the
// reference leaves those rows unwritten, so its pictures of them are made one
// script at a time, in a fresh process, where they come out uncovered every time).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/figure_quarter_walk.h"
#include "platform/gdi/region.h"
#include "platform/gdi/region_builder.h"

namespace gdi {

namespace {

// Corner ellipses larger than this are traced at this size: it bounds the work and
// keeps the error terms inside 64 bits for boxes anywhere in the 32-bit range.
constexpr std::int64_t kMaxCornerSize = std::int64_t(1) << 17;

// For an ellipse whose extreme pixels are (0, 0) and (a, b), the inset of each
// row 0..b: the leftmost pixel of the ellipse on that row. The stepping starts at
// the widest row(s) in the middle and walks both halves outwards one step at a
// time, deciding by the sign of the error term whether the next step moves
// vertically, inwards, or both. Rows the walk never reaches (the tips of a narrow
// ellipse) keep kUncovered.
constexpr std::int64_t kUncovered = -1;

std::vector<std::int64_t> ellipseInsets(std::int64_t a, std::int64_t b) {
  std::vector<std::int64_t> inset(std::size_t(b) + 1, kUncovered);
  std::int64_t x0 = 0, x1 = a;
  const std::int64_t oddHeight = b & 1;
  std::int64_t dx = 4 * (1 - a) * b * b;
  std::int64_t dy = 4 * (oddHeight + 1) * a * a;
  std::int64_t err = dx + dy + oddHeight * a * a;
  std::int64_t yDown = (b + 1) / 2;
  std::int64_t yUp = yDown - oddHeight;
  const std::int64_t stepY = 8 * a * a;
  const std::int64_t stepX = 8 * b * b;
  auto mark = [&](std::int64_t y) {
    if (y >= 0 && y <= b && inset[std::size_t(y)] == kUncovered) inset[std::size_t(y)] = x0;
  };
  do {
    mark(yDown);
    mark(yUp);
    const std::int64_t e2 = 2 * err;
    if (e2 <= dy) {
      ++yDown;
      --yUp;
      dy += stepY;
      err += dy;
    }
    if (e2 >= dx) {
      ++x0;
      --x1;
      dx += stepX;
      err += dx;
    }
  } while (x0 <= x1);
  mark(yDown);
  mark(yUp);
  return inset;
}

// The insets of rows from <= y < to of the same ellipse, all in its upper rows
// (0 .. b/2) or all in its lower ones. The walk above is the drawing's quarter walk seen from the other side
// (x0 = a - x): the row y of the lower half is first reached where that walk
// enters row y, the row b - y of the upper half at the same step, and the point
// after its last step still counts. So a few rows of a huge corner cost a few
// skips, not the whole walk. The walk needs three pixels each way.
std::vector<std::int64_t> ellipseInsetsOfRows(std::int64_t a, std::int64_t b, std::int64_t from, std::int64_t to) {
  std::vector<std::int64_t> inset(std::size_t(to - from), kUncovered);
  const bool upper = to <= b / 2 + 1;
  figure::QuarterWalk walk(a + 1, b + 1);
  for (std::int64_t i = 0; i < to - from; ++i) {
    // Lower rows from the top, upper rows from the bottom: the walk only goes on.
    const std::int64_t y = upper ? to - 1 - i : from + i;
    const std::int64_t walkRow = upper ? b - y : y;
    walk.skipTo(walkRow, a);  // every point of the walk has x <= a
    const figure::PathPoint p = walk.point();
    if (p.y == walkRow) inset[std::size_t(y - from)] = a - p.x;
  }
  return inset;
}

// Rows from <= y < to of the ellipse with extreme pixels (0, 0) and (a, b), all in
// its upper rows (0 .. b/2) or all in its lower ones: skipped to when they are few, else traced with the rest.
std::vector<std::int64_t> cornerInsets(std::int64_t a, std::int64_t b, std::int64_t from, std::int64_t to) {
  if (to <= from) return {};
  if (a >= 2 && b >= 2 && 16 * (to - from) < a + b) return ellipseInsetsOfRows(a, b, from, to);
  std::vector<std::int64_t> all = ellipseInsets(a, b);
  return {all.begin() + from, all.begin() + to};
}

}  // namespace

Region Region::rect(int left, int top, int right, int bottom, const Rect& within) {
  RegionBuilder builder;
  const std::int32_t l = std::max(std::min(left, right), within.left);
  const std::int32_t r = std::min(std::max(left, right), within.right);
  // (A rectangle given with no width keeps its empty rectangle, as it always has;
  // one that `within` leaves no width is nothing.)
  if (r < l || (r == l && left != right)) return {};
  builder.addBand(std::max(std::min(top, bottom), within.top), std::min(std::max(top, bottom), within.bottom),
                  {{l, r}});
  return builder.finish();
}

Region Region::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                         const Rect& within) {
  // The covered box runs from left and top to one before right and bottom, put in
  // order afterwards: a box of zero width therefore still covers the column just
  // left of it, and one of width one covers nothing.
  const std::int64_t l0 = std::min(left, right), r0 = std::int64_t(std::max(left, right)) - 1;
  const std::int64_t t0 = std::min(top, bottom), b0 = std::int64_t(std::max(top, bottom)) - 1;
  // (A column or row left of the 32-bit range cannot be held and is dropped.)
  const std::int64_t l = std::max<std::int64_t>(std::min(l0, r0), INT32_MIN);
  const std::int64_t t = std::max<std::int64_t>(std::min(t0, b0), INT32_MIN);
  const std::int64_t width = std::max(l0, r0) - l;
  const std::int64_t height = std::max(t0, b0) - t;
  if (width <= 0 || height <= 0) return {};
  const std::int64_t ew = std::min<std::int64_t>({std::llabs(ellipseWidth), width, kMaxCornerSize});
  const std::int64_t eh = std::min<std::int64_t>({std::llabs(ellipseHeight), height, kMaxCornerSize});
  const std::int64_t r = l + width;
  const std::int64_t b = t + height;
  RegionBuilder builder;
  // Rows y0 <= y < y1 inset on both sides, as far as they lie inside `within`.
  auto row = [&](std::int64_t y0, std::int64_t y1, std::int64_t inset) {
    y0 = std::max<std::int64_t>(y0, within.top);
    y1 = std::min<std::int64_t>(y1, within.bottom);
    const std::int64_t x0 = std::max<std::int64_t>(l + inset, within.left);
    const std::int64_t x1 = std::min<std::int64_t>(r - inset, within.right);
    if (inset != kUncovered && y0 < y1 && x0 < x1)
      builder.addBand(std::int32_t(y0), std::int32_t(y1), {{std::int32_t(x0), std::int32_t(x1)}});
  };
  // Corner ellipses under two pixels leave square corners.
  if (ew < 2 || eh < 2) {
    row(t, b, 0);
    return builder.finish();
  }
  // Rows of the ellipse's upper half round the top corners, the rest the bottom
  // corners; the rows between them are full. Only the corner rows inside `within`
  // are traced.
  const std::int64_t upperRows = (eh - 1) / 2 + 1;
  const std::int64_t bottomStart = b - eh;  // box row of the ellipse's row 0 at the bottom
  auto rowsInside = [&](std::int64_t origin, std::int64_t from, std::int64_t to) {
    return std::pair{std::clamp<std::int64_t>(within.top - origin, from, to),
                     std::clamp<std::int64_t>(std::int64_t(within.bottom) - origin, from, to)};
  };
  const auto [topFrom, topTo] = rowsInside(t, 0, upperRows);
  const std::vector<std::int64_t> topInsets = cornerInsets(ew - 1, eh - 1, topFrom, topTo);
  for (std::int64_t y = topFrom; y < topTo; ++y) row(t + y, t + y + 1, topInsets[std::size_t(y - topFrom)]);
  row(t + upperRows, b - (eh - upperRows), 0);
  const auto [bottomFrom, bottomTo] = rowsInside(bottomStart, upperRows, eh);
  const std::vector<std::int64_t> bottomInsets = cornerInsets(ew - 1, eh - 1, bottomFrom, bottomTo);
  for (std::int64_t y = bottomFrom; y < bottomTo; ++y)
    row(bottomStart + y, bottomStart + y + 1, bottomInsets[std::size_t(y - bottomFrom)]);
  return builder.finish();
}

Region Region::ellipse(int left, int top, int right, int bottom, const Rect& within) {
  const std::int64_t w = std::llabs(std::int64_t(right) - left);
  const std::int64_t h = std::llabs(std::int64_t(bottom) - top);
  return roundRect(left, top, right, bottom, int(std::min<std::int64_t>(w, INT32_MAX)),
                   int(std::min<std::int64_t>(h, INT32_MAX)), within);
}

}  // namespace gdi
