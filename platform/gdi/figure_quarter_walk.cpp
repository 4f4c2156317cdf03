// Resumable quarter-ellipse walk.
//
// Finding where the walk enters a row without stepping there rests on two facts
// about the walk's rules. Along a row the walk moves left until the first point
// that steps down, and down a column until the first point that steps left; both
// conditions are monotone along a row or column (below the centre and right of
// it), so the end of such a run is a binary search, and a run need not be stepped.
// And the position in the next row (column) never falls when the position in this
// one rises, so a walk started at a row's last possible point (where every walk
// reaching that row leaves it at the latest) stays right of or on the true walk,
// and one started at a column's first possible leaving point stays left of or on
// it. Where these two bounds meet, the true walk passes too: from there it is
// exact. They meet within a few steps of a row or column that every walk leaves
// the same way, which is nearly every one; the rare stretch where they do not
// meet soon is retried from farther back, and at worst stepped.
#include "platform/gdi/figure_quarter_walk.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gdi::figure {

QuarterWalk::QuarterWalk(std::int64_t width, std::int64_t height)
    : a_(width - 1), b_(height - 1), width_(width), height_(height), xEnd_(width / 2),
      leftmostMonotone_(std::max(width / 2, (width + 2) / 2)) {
  const std::int64_t bOdd = b_ % 2;
  aStep_ = 8 * a_ * a_;
  bStep_ = 8 * b_ * b_;
  dx_ = 4 * b_ * b_ * (1 - a_);
  dy_ = 4 * a_ * a_ * (1 + bOdd);
  err_ = dx_ + dy_ + a_ * a_ * bOdd;
  x_ = width - 1;
  y_ = height / 2;
}

__int128 QuarterWalk::f(std::int64_t x, std::int64_t y) const {
  // (2x - a)^2 and (2y - b)^2 fit 64 bits for every point near the walk's box.
  const std::int64_t u = 2 * x - a_;
  const std::int64_t v = 2 * y - b_;
  return __int128(b_ * b_) * (u * u) + __int128(a_ * a_) * (v * v) - __int128(a_ * a_) * (b_ * b_);
}

// Down a column, the sum that decides a left step only grows (every row of the
// walk lies below the centre), and from row b on it is never negative. The real
// root gives a first guess; the integer test settles the row.
std::int64_t QuarterWalk::firstRowSteppingLeft(std::int64_t x, std::int64_t from) const {
  const double a = double(a_), b = double(b_);
  const double u0 = double(2 * x - 2 - a_), u1 = double(2 * x - a_);
  const double root = b * b - b * b * (u0 * u0 + u1 * u1) / (2 * a * a);
  const double guess = std::ceil((std::sqrt(std::max(root, 0.0)) + b) / 2 - 1);
  std::int64_t y = std::max(from, std::int64_t(std::min(guess, double(b_ + 1))));
  while (y > from && stepsLeft(x, y - 1)) --y;
  while (!stepsLeft(x, y)) ++y;
  return y;
}

// Along a row, the sum that decides a down step only grows with x from the column
// leftmostMonotone_ on (where x-1 is right of the centre). leftmostMonotone_ - 1
// when no column there steps down.
std::int64_t QuarterWalk::lastColumnSteppingDown(std::int64_t y) const {
  if (!stepsDown(leftmostMonotone_, y)) return leftmostMonotone_ - 1;
  const double a = double(a_), b = double(b_);
  const double v0 = double(2 * y - b_), v1 = double(2 * y + 2 - b_);
  const double root = a * a - a * a * (v0 * v0 + v1 * v1) / (2 * b * b);
  const double guess = std::floor((std::sqrt(std::max(root, 0.0)) + a) / 2 + 1);
  std::int64_t x = std::clamp(std::int64_t(std::min(guess, double(width_))), leftmostMonotone_, width_ - 1);
  while (x < width_ - 1 && stepsDown(x + 1, y)) ++x;
  while (!stepsDown(x, y)) --x;
  return x;
}

void QuarterWalk::moveTo(std::int64_t x, std::int64_t y) {
  const __int128 err = f(x - 1, y + 1);
  x_ = x;
  y_ = y;
  err_ = std::int64_t(err);
  dx_ = std::int64_t(err - f(x, y + 1));
  dy_ = std::int64_t(err - f(x - 1, y));
}

// Steps to the target, running along rows and down columns in one move each.
void QuarterWalk::advance(std::int64_t row, std::int64_t column) {
  while (!done() && !reached(point(), row, column)) {
    // The error terms decide as step() does: 2 err <= dy steps down, 2 err >= dx left.
    if (2 * err_ > dy_) {  // moving left until a point that steps down
      std::int64_t stop = std::max(lastColumnSteppingDown(y_), leftmostMonotone_);
      if (y_ >= row) stop = std::max(stop, column);
      if (stop < x_) {
        moveTo(stop, y_);
        continue;
      }
    } else if (2 * err_ < dx_) {  // moving down until a point that steps left
      std::int64_t stop = firstRowSteppingLeft(x_, y_);
      if (x_ <= column) stop = std::min(stop, row);
      if (stop > y_) {
        moveTo(x_, stop);
        continue;
      }
    }
    step();
  }
}

// Moves on by a step, or along a row or down a column as far as the walk goes
// straight but not past the position y - x = t: the other bounding walk is there,
// and a point where they meet must not be jumped over.
void QuarterWalk::runUpTo(std::int64_t t) {
  const std::int64_t room = t - (y_ - x_);
  if (room > 1 && 2 * err_ > dy_) {
    const std::int64_t stop = std::max({lastColumnSteppingDown(y_), leftmostMonotone_, x_ - room});
    if (stop < x_) return moveTo(stop, y_);
  } else if (room > 1 && 2 * err_ < dx_) {
    const std::int64_t stop = std::min(firstRowSteppingLeft(x_, y_), y_ + room);
    if (stop > y_) return moveTo(x_, stop);
  }
  step();
}

// The two bounding walks from `startRow`, given a number of steps that grows with
// the distance to the target's estimated row `target`; true when they met before the target
// (the walk then stands where they met, or stays where it was if that is later).
bool QuarterWalk::bracket(std::int64_t startRow, std::int64_t target, std::int64_t row, std::int64_t column) {
  const std::int64_t rightmost = lastColumnSteppingDown(startRow);
  if (rightmost < leftmostMonotone_) return false;
  QuarterWalk upper = *this;
  upper.moveTo(rightmost, startRow);
  const std::int64_t leftColumn = std::min(rightmost + 1, width_ - 1);
  QuarterWalk lower = *this;
  lower.moveTo(leftColumn, firstRowSteppingLeft(leftColumn, height_ / 2));
  const std::int64_t limit = 64 + 64 * (target - startRow);
  for (std::int64_t n = 0; n < limit; ++n) {
    if (upper.done() || lower.done()) return false;
    const PathPoint u = upper.point();
    const PathPoint d = lower.point();
    if (reached(u, row, column) || reached(d, row, column)) return false;
    const std::int64_t tu = u.y - u.x;
    const std::int64_t td = d.y - d.x;
    if (u == d) {
      if (tu > y_ - x_) moveTo(u.x, u.y);
      return true;
    }
    if (tu < td) upper.runUpTo(td);
    if (td < tu) lower.runUpTo(tu);
    if (tu == td) {
      upper.step();
      lower.step();
    }
  }
  return false;
}

void QuarterWalk::seek(std::int64_t row, std::int64_t column) {
  if (done() || reached(point(), row, column)) return;
  // The target's row is at least `row`, and the walk enters column c only after
  // reaching the row where column c+1 first steps left.
  std::int64_t target = row;
  if (column < width_ - 1 && column < x_ - 1) target = std::max(target, firstRowSteppingLeft(column + 1, y_));
  for (std::int64_t back = 2; target > y_ + back; back *= 2)  // (no overflow for an unbounded target)
    if (bracket(target - back, target, row, column)) break;
  advance(row, column);
}

void QuarterWalk::skipTo(std::int64_t row, std::int64_t column) {
  if (done() || reached(point(), row, column)) return;
  const PathPoint end = last();
  if (!reached(end, row, column)) {
    moveTo(end.x, end.y);
    step();
    return;
  }
  seek(row, column);
}

PathPoint QuarterWalk::last() const {
  if (last_) return *last_;
  QuarterWalk walk = *this;
  walk.seek(INT64_MIN, xEnd_);
  if (walk.done()) return point();
  if (!walk.stepsLeft(walk.x_, walk.y_)) walk.moveTo(walk.x_, walk.firstRowSteppingLeft(walk.x_, walk.y_));
  last_ = walk.point();
  return *last_;
}

}  // namespace gdi::figure
