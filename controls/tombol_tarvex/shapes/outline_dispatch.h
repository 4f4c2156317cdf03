#pragma once
// The outline renderer of each ButtonShape; nullptr for a value without a name, which
// draws no outline.

#include "controls/tombol_tarvex/button_kinds.h"
#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

OutlineRenderer outlineRendererFor(ButtonShape shape);

}  // namespace tombol_tarvex
