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

}  // namespace

Region Region::rect(int left, int top, int right, int bottom) {
  RegionBuilder builder;
  builder.addBand(std::min(top, bottom), std::max(top, bottom), {{std::min(left, right), std::max(left, right)}});
  return builder.finish();
}

Region Region::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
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
  auto row = [&](std::int64_t y0, std::int64_t y1, std::int64_t inset) {
    if (inset != kUncovered && y0 < y1 && l + inset < r - inset)
      builder.addBand(std::int32_t(y0), std::int32_t(y1), {{std::int32_t(l + inset), std::int32_t(r - inset)}});
  };
  // Corner ellipses under two pixels leave square corners.
  if (ew < 2 || eh < 2) {
    row(t, b, 0);
    return builder.finish();
  }
  const std::vector<std::int64_t> inset = ellipseInsets(ew - 1, eh - 1);
  // Rows of the ellipse's upper half round the top corners, the rest the bottom
  // corners; the rows between them are full.
  const std::int64_t upperRows = (eh - 1) / 2 + 1;
  for (std::int64_t y = 0; y < upperRows; ++y) row(t + y, t + y + 1, inset[std::size_t(y)]);
  row(t + upperRows, b - (eh - upperRows), 0);
  for (std::int64_t y = upperRows; y < eh; ++y) row(b - eh + y, b - eh + y + 1, inset[std::size_t(y)]);
  return builder.finish();
}

Region Region::ellipse(int left, int top, int right, int bottom) {
  const std::int64_t w = std::llabs(std::int64_t(right) - left);
  const std::int64_t h = std::llabs(std::int64_t(bottom) - top);
  return roundRect(left, top, right, bottom, int(std::min<std::int64_t>(w, INT32_MAX)),
                   int(std::min<std::int64_t>(h, INT32_MAX)));
}

}  // namespace gdi
