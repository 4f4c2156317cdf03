#pragma once
// Outline of shape 2: an elliptic window region, the ellipse inscribed one pixel
// inside it as the border, and the style strokes as arcs along its inside.

#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

void DrawEllipse(OutlineTarget& target);

}  // namespace tombol_tarvex
