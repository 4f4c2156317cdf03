#pragma once

#include "geometry.h"

#include <vector>

namespace tintaro::plategen {

// An area of a picture made of thick strokes and filled polygons; a dot belongs
// to a figure when its centre lies in the figure's region.
struct Region {
  std::vector<Stroke> strokes;
  std::vector<std::vector<Point>> polygons;

  bool contains(Point p) const;
  void add(const Region& other);
};

}  // namespace tintaro::plategen
