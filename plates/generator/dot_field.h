#pragma once

#include "plates/generator/plate_geometry.h"
#include "plates/generator/random.h"

#include <functional>
#include <vector>

namespace tintaro::plategen {

struct Dot {
  Point centre;
  double radius = 1;
};

struct DotSizes {
  double smallest = 2.2;
  double largest = 6.8;
  double gap = 1.1;  // least space between two dots
};

// Whether a whole dot of this centre and radius may lie at this place.
using DotAllowed = std::function<bool(Point centre, double radius)>;

// Packs non-overlapping dots of varied sizes into an area, largest first, at
// random places drawn from `random`; `width` and `height` bound the area.
std::vector<Dot> packDots(double width, double height, const DotAllowed& allowed, const DotSizes& sizes,
                          Random& random);

}  // namespace tintaro::plategen
