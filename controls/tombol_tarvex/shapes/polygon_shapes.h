#pragma once
// Outlines of shapes 4 to 11: the four triangles and the four arrows. Each is a
// coordinate table drawn by the polygon outline mechanism; the arrows' heads take two
// thirds of the length and their shafts the middle third of the width.

#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

void DrawTriangleUp(OutlineTarget& target);     // shape 4
void DrawTriangleLeft(OutlineTarget& target);   // shape 5
void DrawTriangleRight(OutlineTarget& target);  // shape 6
void DrawTriangleDown(OutlineTarget& target);   // shape 7
void DrawArrowUp(OutlineTarget& target);        // shape 8
void DrawArrowLeft(OutlineTarget& target);      // shape 9
void DrawArrowRight(OutlineTarget& target);     // shape 10
void DrawArrowDown(OutlineTarget& target);      // shape 11

}  // namespace tombol_tarvex
