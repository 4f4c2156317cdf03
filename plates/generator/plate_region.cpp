/*
 * Tests whether a point lies in a region made of strokes and polygons, either directly or through
 * RegionTester. The tester works out a box for each piece and one for the whole region once, then
 * rejects points outside those boxes before running the exact stroke and polygon tests.
 * Region::bounds builds a tester only to read its combined box. The tester keeps a reference to
 * the region, so the region must outlive it and keep the same pieces, because its box vectors are
 * indexed in step with the region's vectors.
 */
#include "plates/generator/plate_region.h"

#include <algorithm>

namespace tintaro::plategen {

bool Region::contains(Point p) const {
  for (const Stroke& stroke : strokes)
    if (insideStroke(p, stroke)) return true;
  for (const auto& polygon : polygons)
    if (insidePolygon(p, polygon)) return true;
  return false;
}

namespace {

Bounds boundsOf(const std::vector<Point>& points, double margin) {
  // Seeded from the first point, so the vector must not be empty; the tester checks this before
  // calling.
  Bounds b{points.front().x, points.front().y, points.front().x, points.front().y};
  for (Point p : points) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return {b.left - margin, b.top - margin, b.right + margin, b.bottom + margin};
}

Bounds unite(const Bounds& a, const Bounds& b) {
  // An empty accumulator (right -1 below left 0, as a default Bounds) is replaced outright instead
  // of merged.
  if (a.right < a.left) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Bounds Region::bounds() const { return RegionTester(*this).bounds(); }

RegionTester::RegionTester(const Region& region) : region_(region) {
  for (const Stroke& stroke : region.strokes) {
    // An empty stroke gets a default Bounds, whose contains() is false for every point, so the
    // stroke is never tested.
    strokeBounds_.push_back(stroke.points.empty() ? Bounds{} : boundsOf(stroke.points, stroke.halfWidth));
    all_ = unite(all_, strokeBounds_.back());
  }
  for (const auto& polygon : region.polygons) {
    polygonBounds_.push_back(polygon.empty() ? Bounds{} : boundsOf(polygon, 0.0));
    all_ = unite(all_, polygonBounds_.back());
  }
}

bool RegionTester::contains(Point p) const {
  if (!all_.contains(p)) return false;
  for (std::size_t i = 0; i < region_.strokes.size(); ++i)
    if (strokeBounds_[i].contains(p) && insideStroke(p, region_.strokes[i])) return true;
  for (std::size_t i = 0; i < region_.polygons.size(); ++i)
    if (polygonBounds_[i].contains(p) && insidePolygon(p, region_.polygons[i])) return true;
  return false;
}

void Region::add(const Region& other) {
  strokes.insert(strokes.end(), other.strokes.begin(), other.strokes.end());
  polygons.insert(polygons.end(), other.polygons.begin(), other.polygons.end());
}

}  // namespace tintaro::plategen
