// Rounded rectangles and ellipses reduced to the window.
#include "platform/gdi/figure_clipped_outline.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/gdi/figure_ellipse_sampler.h"
#include "platform/gdi/figure_quarter_walk.h"

namespace gdi::figure {

namespace {

bool contains(const Box& outer, const Box& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// One corner of the figure: the traced quarter placed on the surface, mirrored in
// x and/or y, and run backwards along the outline when mirrored in one only.
struct Corner {
  std::int64_t offsetX, offsetY;  // walk point (x, y) lies at (offsetX + x, offsetY + y) unmirrored
  bool mirrorX, mirrorY;
  std::int64_t mirrorSumX, mirrorSumY;  // a mirrored coordinate c becomes sum - c

  PathPoint place(PathPoint p) const {
    const std::int64_t x = offsetX + p.x, y = offsetY + p.y;
    return {mirrorX ? mirrorSumX - x : x, mirrorY ? mirrorSumY - y : y};
  }
  bool backwards() const { return mirrorX != mirrorY; }
  // Walk coordinates [low, high] that land in [from, to] on the surface's x or y axis.
  std::pair<std::int64_t, std::int64_t> xRange(std::int64_t from, std::int64_t to) const {
    return walkRange(from, to, offsetX, mirrorX, mirrorSumX);
  }
  std::pair<std::int64_t, std::int64_t> yRange(std::int64_t from, std::int64_t to) const {
    return walkRange(from, to, offsetY, mirrorY, mirrorSumY);
  }
  // The walk's first row and last column in the window and one pixel around it.
  std::pair<std::int64_t, std::int64_t> windowEntry(const Box& window) const {
    return {yRange(window.top - 1, window.bottom + 1).first, xRange(window.left - 1, window.right + 1).second};
  }

 private:
  static std::pair<std::int64_t, std::int64_t> walkRange(std::int64_t from, std::int64_t to, std::int64_t offset,
                                                         bool mirror, std::int64_t sum) {
    return mirror ? std::pair{sum - to - offset, sum - from - offset} : std::pair{from - offset, to - offset};
  }
};

// A quarter's ends along the outline.
struct QuarterEnds {
  PathPoint first, last;
};

// Points appended to `path` from `from` on, given in the walk's coordinates: placed
// on the surface and turned to the outline's order.
void place(const Corner& corner, Path& path, std::size_t from) {
  for (std::size_t i = from; i < path.size(); ++i) path[i] = corner.place(path[i]);
  if (corner.backwards()) std::reverse(path.begin() + std::ptrdiff_t(from), path.end());
}

// The box the fill's points are clamped to, in the walk's coordinates: the surface
// and one pixel around it (a crossing is clamped just outside the surface by the
// fill itself).
struct ClampBox {
  std::int64_t left, top, right, bottom;

  PathPoint clamp(PathPoint p) const { return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)}; }
  bool onSide(std::int64_t x) const { return x == left || x == right; }
  bool onEnd(std::int64_t y) const { return y == top || y == bottom; }
};

// The corner of the clamp box that a clamped stretch outside the window turns
// round between its ends `from` and `to` (walk points, clamped `a` and `b`, both on
// the box's border), if any. The walk runs left and down, so the stretch runs along
// at most two sides: left along a level side then down an upright one, or down
// then left. When both could be (it runs between opposite corners), where the walk
// first passes below `a` tells which.
void appendTurn(const QuarterWalk& from, PathPoint a, PathPoint b, const ClampBox& box, Path& out) {
  if (a.x == b.x || a.y == b.y) return;
  const bool leftFirst = box.onEnd(a.y) && box.onSide(b.x);
  const bool downFirst = box.onSide(a.x) && box.onEnd(b.y);
  bool turnsDownFirst = downFirst;
  if (leftFirst && downFirst) {
    QuarterWalk walk = from;
    walk.skipTo(a.y + 1, INT64_MAX);
    turnsDownFirst = !walk.done() && box.clamp(walk.point()).x == a.x;
  }
  out.push_back(turnsDownFirst ? PathPoint{a.x, b.y} : PathPoint{b.x, a.y});
}

// Appends one corner's stretch in and around the window to the strokes and its
// clamped path to the fill, in the walk's order turned to the outline's: the
// quarter's start, the turn to the stretch, the stretch, the turn to the quarter's
// end, its end. `nearWindow` is the quarter's walk moved on to no later than this
// corner's entry into the window.
QuarterEnds traceCorner(const Corner& corner, const QuarterWalk& quarter, const QuarterWalk& nearWindow,
                        const Box& window, std::int64_t width, std::int64_t height, Outline& out) {
  const QuarterWalk& atStart = quarter;
  const PathPoint start = quarter.point();
  const PathPoint end = quarter.last();
  const auto [xLow, xHigh] = corner.xRange(window.left - 1, window.right + 1);
  const auto [yLow, yHigh] = corner.yRange(window.top - 1, window.bottom + 1);
  const auto [clampLeft, clampRight] = corner.xRange(-1, width + 1);
  const auto [clampTop, clampBottom] = corner.yRange(-1, height);
  const ClampBox box{clampLeft, clampTop, clampRight, clampBottom};

  const std::size_t fillFrom = out.fill.size();
  const std::size_t strokeFrom = out.strokePoints.size();
  QuarterWalk walk = nearWindow;
  walk.skipTo(yLow, xHigh);
  // (Copies of the bounds: some compilers capture no structured binding.)
  auto inWindow = [&walk, yHigh = yHigh, xLow = xLow] {
    return !walk.done() && walk.point().y <= yHigh && walk.point().x >= xLow;
  };
  out.fill.push_back(box.clamp(start));
  const bool crosses = inWindow();
  if (crosses && !(walk.point() == start)) appendTurn(atStart, box.clamp(start), box.clamp(walk.point()), box, out.fill);
  for (; inWindow(); walk.step()) {
    out.strokePoints.push_back(walk.point());
    out.fill.push_back(box.clamp(walk.point()));
  }
  const PathPoint last = crosses ? out.strokePoints.back() : start;
  if (!(last == end)) appendTurn(crosses ? walk : atStart, box.clamp(last), box.clamp(end), box, out.fill);
  out.fill.push_back(box.clamp(end));

  place(corner, out.fill, fillFrom);
  place(corner, out.strokePoints, strokeFrom);
  if (out.strokePoints.size() > strokeFrom) out.strokeEnds.push_back(out.strokePoints.size());
  const QuarterEnds ends{corner.place(start), corner.place(end)};
  return corner.backwards() ? QuarterEnds{ends.last, ends.first} : ends;
}

}  // namespace

void roundRectOutline(const Box& box, std::int64_t ellipseWidth, std::int64_t ellipseHeight, const Box& window,
                      std::int64_t width, std::int64_t height, Outline& out) {
  out.fill.clear();
  out.strokePoints.clear();
  out.strokeEnds.clear();
  const std::int64_t ew = box.isEmpty() ? 0 : cornerExtent(ellipseWidth, box.width());
  const std::int64_t eh = box.isEmpty() ? 0 : cornerExtent(ellipseHeight, box.height());
  if (ew < 3 || eh < 3 || ew > kTraceLimit || eh > kTraceLimit || contains(window, box)) {
    roundRectPath(box, ellipseWidth, ellipseHeight, window, out.fill);
    return;
  }
  const std::int64_t ox = box.right - ew, oy = box.bottom - eh;
  const std::int64_t sumX = box.left + box.right - 1, sumY = box.top + box.bottom - 1;
  // Clockwise on the surface from the end of the horizontal axis: bottom-right,
  // bottom-left, top-left, top-right.
  const std::array<Corner, 4> corners{{{ox, oy, false, false, sumX, sumY},
                                       {ox, oy, true, false, sumX, sumY},
                                       {ox, oy, true, true, sumX, sumY},
                                       {ox, oy, false, true, sumX, sumY}}};
  const QuarterWalk walk(ew, eh);
  walk.last();  // found once for the four corners
  // One skip to where the first corner enters the window serves all four: the
  // corners mirror one walk, and a surface near the figure's middle puts their
  // entries a few steps apart.
  std::int64_t firstRow = INT64_MAX, lastColumn = INT64_MIN;
  for (const Corner& corner : corners) {
    const auto [row, column] = corner.windowEntry(window);
    firstRow = std::min(firstRow, row);
    lastColumn = std::max(lastColumn, column);
  }
  QuarterWalk nearWindow = walk;
  nearWindow.skipTo(firstRow, lastColumn);
  std::array<QuarterEnds, 4> ends;
  for (std::size_t i = 0; i < corners.size(); ++i)
    ends[i] = traceCorner(corners[i], walk, nearWindow, window, width, height, out);
  // The joins between the corners: straight edges, or steps, from one corner's last
  // point to the next one's first.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    out.strokePoints.push_back(ends[i].last);
    out.strokePoints.push_back(ends[(i + 1) % ends.size()].first);
    out.strokeEnds.push_back(out.strokePoints.size());
  }
}

}  // namespace gdi::figure
