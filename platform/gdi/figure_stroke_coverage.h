#pragma once
// What one stroke of a solid pen has already painted: per row of the surface, the
// longest run of pixels known to be painted. A pen has a single colour, so a run
// painted again changes nothing; a wide pen's dots and bands overlap each other
// many times over, and a huge one covers the whole surface with its first dot.
// Painting through this writes only the pixels not yet known to be painted, skips
// the full rows at the top and bottom (open rows lie between them: a wide pen's
// dot need not visit the rest), and once every row is full the rest of the stroke
// can be skipped.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/span_fill.h"
#include "platform/gdi/surface.h"

namespace gdi::figure {

class StrokeCoverage {
 public:
  StrokeCoverage(Surface& surface, std::uint32_t pixel)
      : surface_(surface), pixel_(pixel), runs_(std::size_t(std::max(surface.height(), 0)), Run{0, 0}),
        openEnd_(std::max(surface.height(), 0)) {}

  // Rows openBegin() <= y < openEnd() may still change; those above and below are full.
  std::int64_t openBegin() const { return openBegin_; }
  std::int64_t openEnd() const { return openEnd_; }

  // Pixels x0 <= x < x1 of row y, clipped to the surface.
  void paint(std::int64_t y, std::int64_t x0, std::int64_t x1) {
    if (y < openBegin_ || y >= openEnd_) return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, surface_.width());
    if (x0 >= x1) return;
    Run& run = runs_[std::size_t(y)];
    if (x0 >= run.left && x1 <= run.right) return;
    std::uint32_t* row = surface_.row(int(y));
    if (x1 < run.left || x0 > run.right) {
      detail::fillPixels(row + x0, x1 - x0, pixel_);
      if (x1 - x0 > run.right - run.left) run = {x0, x1};
    } else {  // overlapping or touching: only the parts beside the known run
      if (x0 < run.left) detail::fillPixels(row + x0, run.left - x0, pixel_);
      if (x1 > run.right) detail::fillPixels(row + run.right, x1 - run.right, pixel_);
      run = {std::min(x0, run.left), std::max(x1, run.right)};
    }
    if (full(run)) {
      while (openBegin_ < openEnd_ && full(runs_[std::size_t(openBegin_)])) ++openBegin_;
      while (openEnd_ > openBegin_ && full(runs_[std::size_t(openEnd_ - 1)])) --openEnd_;
    }
  }

  // The rectangle [x0, x1) x [y0, y1), clipped to the surface.
  void paintBox(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    y0 = std::max(y0, openBegin_);
    y1 = std::min(y1, openEnd_);
    for (std::int64_t y = y0; y < y1; ++y) paint(y, x0, x1);
  }

  // Every pixel of the surface is painted: nothing more can change.
  bool complete() const { return openBegin_ >= openEnd_; }

 private:
  struct Run {
    std::int64_t left;
    std::int64_t right;
  };
  Surface& surface_;
  std::uint32_t pixel_;
  bool full(const Run& run) const { return run.left == 0 && run.right == surface_.width(); }

  std::vector<Run> runs_;
  std::int64_t openBegin_ = 0;
  std::int64_t openEnd_;
};

}  // namespace gdi::figure
