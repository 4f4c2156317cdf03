/*
 * Measures distances from points to segments, polylines and strokes, samples arcs and Catmull-Rom
 * curves, and tests points against polygons. insideStroke relies on distanceToPolyline, which
 * takes the least distanceToSegment over consecutive point pairs.
 */
#include "plates/generator/plate_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tintaro::plategen {

// Plain square root rather than std::hypot: this runs for every sample of
// every drawn pixel, and hypot's care for overflow is many times slower.
double distance(Point a, Point b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

double distanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
  // A zero-length segment has no direction to project onto, so it counts as the point a, which
  // also avoids dividing by zero.
  if (lengthSquared == 0.0) return distance(p, a);
  const Point ap = p - a;
  // Clamping the projection keeps the nearest point on the segment: a=(0,0), b=(10,0), p=(15,3)
  // gives t=1 and distance 5.
  const double t = std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0, 1.0);
  return distance(p, a + t * ab);
}

double distanceToPolyline(Point p, const std::vector<Point>& points) {
  // A single point acts as a round dot, as circleRegion uses; an empty list returns infinity.
  if (points.size() == 1) return distance(p, points.front());
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < points.size(); ++i) best = std::min(best, distanceToSegment(p, points[i - 1], points[i]));
  return best;
}

bool insideStroke(Point p, const Stroke& stroke) {
  return !stroke.points.empty() && distanceToPolyline(p, stroke.points) <= stroke.halfWidth;
}

std::vector<Point> arcPoints(Point centre, double radiusX, double radiusY, double fromDegrees, double toDegrees,
                             int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * std::numbers::pi / 180.0;
    points.push_back({centre.x + radiusX * std::cos(angle), centre.y - radiusY * std::sin(angle)});
  }
  return points;
}

std::vector<Point> smoothCurve(const std::vector<Point>& controls, int stepsPerSpan) {
  std::vector<Point> curve;
  if (controls.size() < 2) return controls;
  auto at = [&](std::ptrdiff_t i) {
    // The end spans reuse the first or last control point as their missing neighbour, so the curve
    // still reaches both ends.
    return controls[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(controls) - 1))];
  };
  for (std::ptrdiff_t i = 0; i + 1 < std::ssize(controls); ++i) {
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int s = 0; s < stepsPerSpan; ++s) {
      // t stops short of 1 so span joins are not sampled twice; the last control point is appended
      // after the loop.
      const double t = static_cast<double>(s) / stepsPerSpan;
      const double t2 = t * t, t3 = t2 * t;
      curve.push_back(0.5 * ((2.0 * p1) + t * (p2 - p0) + t2 * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) +
                             t3 * (3.0 * p1 - p0 - 3.0 * p2 + p3)));
    }
  }
  curve.push_back(controls.back());
  return curve;
}

bool insidePolygon(Point p, const std::vector<Point>& polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    // The straddle test guarantees a.y differs from b.y before dividing.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace tintaro::plategen
