#pragma once
// The outline renderer of each ButtonShape value (0 to 11); nullptr for a shape that
// draws no outline (values outside the range, and shapes not yet drawn).

#include <cstdint>

#include "controls/tombol_tarvex/shapes/outline_target.h"

namespace tombol_tarvex {

OutlineRenderer outlineRendererFor(std::int32_t buttonShape);

}  // namespace tombol_tarvex
