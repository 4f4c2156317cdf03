#pragma once
// One quarter of a traced ellipse: the integer error-term walk from the end of the
// horizontal axis (width-1, height/2) towards the bottom, stepping while x stays in
// the right half, in box coordinates (0, 0) .. (width-1, height-1). Each point is an
// 8-connected neighbour of the one before; x never grows and y never shrinks.
//
// The walk's error terms are a closed form of its point: with a = width-1,
// b = height-1 and F(x, y) = b^2 (2x - a)^2 + a^2 (2y - b)^2 - a^2 b^2, the error is
// F(x-1, y+1), the walk steps left when F(x-1, y+1) + F(x, y+1) >= 0 and down when
// F(x-1, y) + F(x-1, y+1) <= 0. So the walk can be resumed at any of its points,
// and a huge ellipse crossing a small surface need not be stepped from its start:
// skipTo() finds where the walk enters a row or column in a handful of steps.

#include <cstdint>
#include <optional>

#include "platform/gdi/figure_path.h"

namespace gdi::figure {

class QuarterWalk {
 public:
  // 1 <= width, height <= 2 * kTraceLimit (figure_ellipse_sampler.h: the drawing
  // traces up to kTraceLimit, regions' corners up to twice that); skipTo() and
  // last() need 3 or more of each.
  QuarterWalk(std::int64_t width, std::int64_t height);

  bool done() const { return x_ < xEnd_; }
  PathPoint point() const { return {x_, y_}; }
  void step() {
    const std::int64_t twice = 2 * err_;
    if (twice >= dx_) {
      --x_;
      dx_ += bStep_;
      err_ += dx_;
    }
    if (twice <= dy_) {
      ++y_;
      dy_ += aStep_;
      err_ += dy_;
    }
  }

  // Moves forward to the first point with y >= row and x <= column, or to the end
  // when the walk has none.
  void skipTo(std::int64_t row, std::int64_t column);
  // The walk's last point (found once, and kept by copies of the walk).
  PathPoint last() const;

 private:
  bool reached(PathPoint p, std::int64_t row, std::int64_t column) const { return p.y >= row && p.x <= column; }
  __int128 f(std::int64_t x, std::int64_t y) const;
  bool stepsLeft(std::int64_t x, std::int64_t y) const { return f(x - 1, y + 1) + f(x, y + 1) >= 0; }
  bool stepsDown(std::int64_t x, std::int64_t y) const { return f(x - 1, y) + f(x - 1, y + 1) <= 0; }
  std::int64_t firstRowSteppingLeft(std::int64_t x, std::int64_t from) const;
  std::int64_t lastColumnSteppingDown(std::int64_t y) const;
  void moveTo(std::int64_t x, std::int64_t y);
  void advance(std::int64_t row, std::int64_t column);
  void runUpTo(std::int64_t t);
  bool bracket(std::int64_t startRow, std::int64_t target, std::int64_t row, std::int64_t column);
  void seek(std::int64_t row, std::int64_t column);

  std::int64_t a_, b_, width_, height_, xEnd_, leftmostMonotone_;
  std::int64_t aStep_, bStep_;
  std::int64_t x_, y_, dx_, dy_, err_;
  mutable std::optional<PathPoint> last_;
};

}  // namespace gdi::figure
