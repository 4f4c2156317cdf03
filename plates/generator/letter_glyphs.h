#pragma once

// The bold stroke letters of the program's name, drawn as thick lines with
// round ends, so that no font on the build machine is needed.

#include "plates/generator/plate_region.h"

#include <string_view>

namespace tintaro::plategen {

// Lays out `text` (letters of "Tintaro" only; others are skipped) with its
// baseline at `baseline` starting at `left`, capitals `capHeight` high.
Region wordRegion(std::string_view text, double left, double baseline, double capHeight, double halfStroke);

// The width wordRegion would give the text, without the strokes' round ends.
double wordWidth(std::string_view text, double capHeight);

}  // namespace tintaro::plategen
