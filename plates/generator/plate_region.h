#pragma once

#include "plates/generator/plate_geometry.h"

#include <vector>

namespace tintaro::plategen {

// An area of a picture made of thick strokes and filled polygons; a dot belongs
// to a figure when its centre lies in the figure's region.
struct Bounds {
  double left = 0, top = 0, right = -1, bottom = -1;  // empty while right < left
  bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

struct Region {
  std::vector<Stroke> strokes;
  std::vector<std::vector<Point>> polygons;

  bool contains(Point p) const;
  void add(const Region& other);
  Bounds bounds() const;
};

// A region with the bounds of each of its pieces worked out once, for testing
// many points against it.
class RegionTester {
 public:
  explicit RegionTester(const Region& region);
  bool contains(Point p) const;
  const Bounds& bounds() const { return all_; }

 private:
  const Region& region_;
  std::vector<Bounds> strokeBounds_, polygonBounds_;
  Bounds all_;
};

}  // namespace tintaro::plategen
