#pragma once
// The dot a wide pen leaves at every point of its path: the filled ellipse of a
// width x width box whose left and top lie half the width (rounded down) before
// the point, stored as one run of pixels per row.

#include <cstdint>
#include <memory>
#include <vector>

namespace gdi::figure {

struct PenDot {
  // Per row from the dot's top, the run of pixels [left, right) relative to the
  // dot's point.
  struct Row {
    std::int64_t left;
    std::int64_t right;
  };
  std::vector<Row> rows;
};

// The dot of a pen `width` pixels wide (3 or more). Tracing a wide dot costs a
// step per pixel of its outline, and every figure of a repaint makes a stroke with
// the same few pens, so the last dots made are kept (per thread) and shared.
std::shared_ptr<const PenDot> penDot(int width);

}  // namespace gdi::figure
