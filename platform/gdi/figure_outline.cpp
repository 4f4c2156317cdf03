// Pen paths of rectangles, rounded rectangles, ellipses and arcs.
#include "platform/gdi/figure_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/figure_ellipse_sampler.h"
#include "platform/gdi/figure_quarter_walk.h"

namespace gdi::figure {

namespace {

// One quarter of the ellipse whose extreme pixels lie `width` and `height` pixels
// apart, in box coordinates (figure_quarter_walk.h). The error terms reach about
// 8 * a * b * b; sizes up to kTraceLimit keep them far inside 64 bits (larger
// ellipses are sampled instead).
void quarter(std::int64_t width, std::int64_t height, Path& out) {
  out.clear();
  for (QuarterWalk walk(width, height); !walk.done(); walk.step()) out.push_back(walk.point());
}

// Index into the outline of the point met by the ray from the centre through
// (x, y), with y pointing up. The outline runs counterclockwise from the positive
// x axis through 4 * count points, `count` per quarter; `q` is the first quarter
// relative to the centre, from (q[0].x, 0) on the x axis to (0, q[count-1].y).
std::size_t rayIndex(const Path& q, std::int64_t x, std::int64_t y) {
  const std::size_t count = q.size();
  auto cross = [](std::int64_t a, std::int64_t b) { return __int128(a) * b; };
  std::size_t i = 0;
  if (y >= 0 && x >= 0) {
    while (i < count && !(cross(q[i].x, y) <= cross(q[i].y, x))) ++i;
    return i;
  }
  if (y >= 0) {
    while (i < count && !(cross(q[i].x, y) < cross(q[i].y, -x))) ++i;
    return 2 * count - i;
  }
  if (x >= 0) {
    while (i < count && !(cross(q[i].x, -y) <= cross(q[i].y, x))) ++i;
    return 4 * count - i;
  }
  while (i < count && !(cross(q[i].x, -y) < cross(q[i].y, -x))) ++i;
  return 2 * count + i;
}

}  // namespace

Box Box::normalised(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void rectanglePath(const Box& box, Path& out) {
  out.clear();
  if (box.isEmpty()) return;
  out.push_back({box.left, box.top});
  out.push_back({box.right - 1, box.top});
  out.push_back({box.right - 1, box.bottom - 1});
  out.push_back({box.left, box.bottom - 1});
}

namespace {

// Rounded rectangle with corner ellipses too large to trace: the four corners
// sampled counterclockwise from the top-right one, joined by the straight edges.
void sampledRoundRectPath(const Box& box, std::int64_t ew, std::int64_t eh, const Box& window, Path& out) {
  const double rx = double(ew - 1) / 2;
  const double ry = double(eh - 1) / 2;
  const double left = double(box.left) + rx;
  const double right = double(box.right - 1) - rx;
  const double top = double(box.top) + ry;
  const double bottom = double(box.bottom - 1) - ry;
  const double quarterTurn = std::numbers::pi / 2;
  sampleEllipse(right, top, rx, ry, 0, quarterTurn, window, out);
  sampleEllipse(left, top, rx, ry, quarterTurn, 2 * quarterTurn, window, out);
  sampleEllipse(left, bottom, rx, ry, 2 * quarterTurn, 3 * quarterTurn, window, out);
  sampleEllipse(right, bottom, rx, ry, 3 * quarterTurn, 4 * quarterTurn, window, out);
}

}  // namespace

void roundRectPath(const Box& box, std::int64_t ellipseWidth, std::int64_t ellipseHeight, const Box& window,
                   Path& out) {
  out.clear();
  if (box.isEmpty()) return;
  const std::int64_t ew = cornerExtent(ellipseWidth, box.width());
  const std::int64_t eh = cornerExtent(ellipseHeight, box.height());
  if (ew < 3 || eh < 3) {
    rectanglePath(box, out);
    return;
  }
  if (ew > kTraceLimit || eh > kTraceLimit) {
    sampledRoundRectPath(box, ew, eh, window, out);
    return;
  }
  quarter(ew, eh, out);
  // The traced quarter becomes the bottom-right corner; the bottom-left, then the
  // top-left and top-right corners follow as mirror images, so that the path runs
  // round the figure and the straight edges join the corners.
  const std::size_t count = out.size();
  for (PathPoint& p : out) {
    p.x += box.right - ew;
    p.y += box.bottom - eh;
  }
  out.resize(4 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const PathPoint p = out[i];
    out[2 * count - 1 - i] = {box.left + box.right - 1 - p.x, p.y};
  }
  for (std::size_t i = 0; i < 2 * count; ++i) {
    const PathPoint p = out[i];
    out[4 * count - 1 - i] = {p.x, box.top + box.bottom - 1 - p.y};
  }
}

namespace {

// Arc of an ellipse too large to trace: the angles of the rays on the ellipse (the
// point where a ray meets it has angle t with (rx cos t, ry sin t) along the ray,
// y pointing up), then the samples between them.
void sampledArcPath(const Box& box, PathPoint start, PathPoint end, const Box& window, Path& out) {
  const double rx = double(box.width() - 1) / 2;
  const double ry = double(box.height() - 1) / 2;
  const double cx = double(box.left) + rx;
  const double cy = double(box.top) + ry;
  auto angleOf = [&](PathPoint p) {
    return std::atan2((cy - double(p.y)) * std::max(rx, 0.5), (double(p.x) - cx) * std::max(ry, 0.5));
  };
  const double from = angleOf(start);
  double to = angleOf(end);
  if (to <= from) to += 2 * std::numbers::pi;
  sampleEllipse(cx, cy, rx, ry, from, to, window, out);
}

}  // namespace

void arcPath(const Box& box, PathPoint start, PathPoint end, const Box& window, Path& out) {
  out.clear();
  if (box.isEmpty()) return;
  const std::int64_t w = box.width();
  const std::int64_t h = box.height();
  if (w > kTraceLimit || h > kTraceLimit) {
    sampledArcPath(box, start, end, window, out);
    return;
  }
  Path q;
  quarter(w, h, q);
  const std::size_t count = q.size();
  if (count == 0) return;
  for (PathPoint& p : q) {
    p.x -= w / 2;
    p.y -= h / 2;
  }
  // The rays in the same frame, y pointing up (counterclockwise on the screen is
  // counterclockwise in this frame).
  const std::int64_t cx = box.left + w / 2;
  const std::int64_t cy = box.top + h / 2;
  const std::size_t first = rayIndex(q, start.x - cx, cy - start.y);
  std::size_t last = rayIndex(q, end.x - cx, cy - end.y);
  if (last <= first) last += 4 * count;

  // Screen positions of the quarters, counterclockwise from the right end of the
  // horizontal axis: top-right, top-left, bottom-left, bottom-right. The left and
  // top halves are mirrored about the box's last pixel so that even sizes keep
  // their two middle pixels.
  const std::int64_t rightX = box.left + w / 2;
  const std::int64_t leftX = box.left + w - 1 - w / 2;
  const std::int64_t lowerY = box.top + h / 2;
  const std::int64_t upperY = box.top + h - 1 - h / 2;
  out.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const std::size_t k = i % count;
    const PathPoint& forward = q[k];
    const PathPoint& backward = q[count - 1 - k];
    switch ((i / count) % 4) {
      case 0: out.push_back({rightX + forward.x, upperY - forward.y}); break;
      case 1: out.push_back({leftX - backward.x, upperY - backward.y}); break;
      case 2: out.push_back({leftX - forward.x, lowerY + forward.y}); break;
      default: out.push_back({rightX + backward.x, lowerY + backward.y}); break;
    }
  }
}

}  // namespace gdi::figure
