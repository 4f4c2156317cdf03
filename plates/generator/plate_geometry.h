#pragma once

// Plane geometry in picture pixels (x to the right, y downwards).

#include <vector>

namespace tintaro::plategen {

struct Point {
  double x = 0, y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point p) { return {k * p.x, k * p.y}; }

double distance(Point a, Point b);
double distanceToSegment(Point p, Point a, Point b);

// An open polyline with a stroke half-width: a thick line with round ends and joins.
struct Stroke {
  std::vector<Point> points;
  double halfWidth = 1.0;
};

double distanceToPolyline(Point p, const std::vector<Point>& points);
bool insideStroke(Point p, const Stroke& stroke);

// Points along a circular arc, angles in degrees, counter-clockwise on screen for
// a growing angle (0 = right, 90 = up).
std::vector<Point> arcPoints(Point centre, double radiusX, double radiusY, double fromDegrees, double toDegrees,
                             int steps);

// Smooth curve through the control points (Catmull-Rom), sampled finely.
std::vector<Point> smoothCurve(const std::vector<Point>& controls, int stepsPerSpan);

// Even-odd inside test for a closed polygon.
bool insidePolygon(Point p, const std::vector<Point>& polygon);

}  // namespace tintaro::plategen
