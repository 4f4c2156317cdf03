#pragma once
// One-pixel lines. The pixels of a line from (x0, y0) to (x1, y1) are those of the
// stepping along its longer axis: for every step the other coordinate is the exact
// one rounded to the nearest integer, a tie going to the smaller coordinate. The
// end point is not painted. Only the part inside the surface is visited, so a line
// from far outside costs no more than its visible part.

#include <cstdint>

#include "platform/gdi/figure_path.h"
#include "platform/gdi/surface.h"

namespace gdi::figure {

void paintThinLine(Surface& surface, std::uint32_t pixel, PathPoint from, PathPoint to);

}  // namespace gdi::figure
