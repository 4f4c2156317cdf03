#pragma once
// Outline of shape 1: a rounded window region, a rounded border and the style
// strokes along its inside.

#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

void DrawRoundedRectangle(OutlineTarget& target);

}  // namespace tombol_tarvex
