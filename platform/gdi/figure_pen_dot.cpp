// Wide pens' dots, traced once per width and kept for the next strokes.
#include "platform/gdi/figure_pen_dot.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/gdi/figure_outline.h"

namespace gdi::figure {

namespace {

// An ellipse is convex and its outline is 8-connected, so each row of the dot runs
// from its leftmost to its rightmost outline point.
std::shared_ptr<const PenDot> traceDot(int width) {
  Path outline;
  const std::int64_t before = width / 2;
  const Box box{-before, -before, width - before, width - before};
  roundRectPath(box, width, width, box, outline);
  auto dot = std::make_shared<PenDot>();
  dot->rows.assign(std::size_t(width), PenDot::Row{INT64_MAX, INT64_MIN});
  for (const PathPoint& p : outline) {
    PenDot::Row& row = dot->rows[std::size_t(p.y + before)];
    row.left = std::min(row.left, p.x);
    row.right = std::max(row.right, p.x + 1);
  }
  return dot;
}

}  // namespace

std::shared_ptr<const PenDot> penDot(int width) {
  struct Entry {
    int width = 0;
    std::shared_ptr<const PenDot> dot;
  };
  // A handful of widths covers a repaint; the oldest entry makes room.
  thread_local std::array<Entry, 4> recent;
  thread_local std::size_t next = 0;
  for (const Entry& e : recent)
    if (e.width == width && e.dot) return e.dot;
  Entry& slot = recent[next];
  next = (next + 1) % recent.size();
  slot = {width, traceDot(width)};
  return slot.dot;
}

}  // namespace gdi::figure
