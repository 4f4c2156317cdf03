#pragma once
// Outline of shape 3: a square standing on one corner, its corners at the middles of
// the surface's edges. It draws like the other polygons, with three additions: a mark
// on the pixel just below the top corner, a black pixel there after style 6 strokes,
// and its own dotting of the focus outline.

#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

void DrawDiamond(OutlineTarget& target);

}  // namespace tombol_tarvex
