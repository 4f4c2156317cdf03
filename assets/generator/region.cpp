/*
 * A region is a union of strokes and polygons: a point lies in it when any part contains it, and
 * an empty region contains nothing.
 */
#include "region.h"

namespace tintaro::plategen {

bool Region::contains(Point p) const {
  for (const Stroke& stroke : strokes)
    if (insideStroke(p, stroke)) return true;
  for (const auto& polygon : polygons)
    if (insidePolygon(p, polygon)) return true;
  return false;
}

void Region::add(const Region& other) {
  strokes.insert(strokes.end(), other.strokes.begin(), other.strokes.end());
  polygons.insert(polygons.end(), other.polygons.begin(), other.polygons.end());
}

}  // namespace tintaro::plategen
