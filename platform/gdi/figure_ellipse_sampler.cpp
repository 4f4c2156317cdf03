// Adaptive sampling of large ellipses.
#include "platform/gdi/figure_ellipse_sampler.h"

#include <algorithm>
#include <cmath>

namespace gdi::figure {

namespace {

// How far a point lies outside the window, along the farther axis; 0 inside.
double distanceOutside(double x, double y, const Box& window) {
  const double dx = std::max({double(window.left) - x, x - double(window.right), 0.0});
  const double dy = std::max({double(window.top) - y, y - double(window.bottom), 0.0});
  return std::max(dx, dy);
}

// A hard bound on the samples of one call, whatever the numbers.
constexpr int kMaxSamples = 1 << 22;

}  // namespace

void sampleEllipse(double cx, double cy, double rx, double ry, double from, double to, const Box& window,
                   Path& out) {
  double angle = from;
  for (int n = 0; n < kMaxSamples; ++n) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = cx + rx * c;
    const double y = cy - ry * s;
    // To the nearest pixel, halves to even like every derived coordinate (the
    // default rounding mode, which nothing in the program changes).
    const PathPoint p{std::llrint(x), std::llrint(y)};
    if (out.empty() || !(out.back() == p)) out.push_back(p);
    if (angle >= to) break;
    // Move about half a pixel near the window, a quarter of the distance away from it.
    const double stepLength = std::max(0.5, distanceOutside(x, y, window) / 4);
    const double speed = std::max(std::hypot(rx * s, ry * c), 1.0);
    angle = std::min(to, angle + stepLength / speed);
  }
}

}  // namespace gdi::figure
