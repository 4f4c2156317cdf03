#pragma once
// Outline of shape 0: a one-pixel frame on the outermost rows and columns, the
// style strokes inside it, and no window region (the whole rectangle is shown).

#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

void DrawRectangle(OutlineTarget& target);

}  // namespace tombol_tarvex
