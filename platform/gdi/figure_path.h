#pragma once
// A pen path: the points that a figure's outline runs through, in drawing order.
// Coordinates are 64-bit because figures may be given anywhere in the 32-bit range
// and their outlines (a wide pen's edges, a mirrored corner) reach a little beyond it.

#include <cstdint>
#include <vector>

namespace gdi::figure {

struct PathPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

using Path = std::vector<PathPoint>;

}  // namespace gdi::figure
