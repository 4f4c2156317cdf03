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
  // Walk coordinates [low, high] that land in [from, to] on the surface's axis.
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
// end, its end.
QuarterEnds traceCorner(const Corner& corner, const QuarterWalk& quarter, const Box& window, std::int64_t width,
                        std::int64_t height, Outline& out) {
  QuarterWalk walk = quarter;
  const PathPoint start = walk.point();
  const PathPoint end = walk.last();
  auto walkRange = [&](std::int64_t from, std::int64_t to, bool alongX) {
    return alongX ? Corner::walkRange(from, to, corner.offsetX, corner.mirrorX, corner.mirrorSumX)
                  : Corner::walkRange(from, to, corner.offsetY, corner.mirrorY, corner.mirrorSumY);
  };
  const auto [xLow, xHigh] = walkRange(window.left - 1, window.right + 1, true);
  const auto [yLow, yHigh] = walkRange(window.top - 1, window.bottom + 1, false);
  const auto [clampLeft, clampRight] = walkRange(-1, width + 1, true);
  const auto [clampTop, clampBottom] = walkRange(-1, height, false);
  const ClampBox box{clampLeft, clampTop, clampRight, clampBottom};

  const std::size_t fillFrom = out.fill.size();
  const std::size_t strokeFrom = out.strokePoints.size();
  const QuarterWalk atStart = walk;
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
  std::array<QuarterEnds, 4> ends;
  for (std::size_t i = 0; i < corners.size(); ++i) ends[i] = traceCorner(corners[i], walk, window, width, height, out);
  // The joins between the corners: straight edges, or steps, from one corner's last
  // point to the next one's first.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    out.strokePoints.push_back(ends[i].last);
    out.strokePoints.push_back(ends[(i + 1) % ends.size()].first);
    out.strokeEnds.push_back(out.strokePoints.size());
  }
}

}  // namespace gdi::figure
