#pragma once
// A two-colour linear gradient drawn as parallel one-pixel lines, one pen per line.

#include <stdexcept>

#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"

namespace xpframe {

// Raised when the gradient has no colour steps to spread (its last line index is 0
// or below, e.g. a zero-height area drawn with horizontal lines). Nothing is drawn.
class GradientError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

// Fills (0, 0)-(width, height) of `dc` with a gradient from `colour1` to `colour2`
// (their three low bytes) in the direction `angleDegrees`: 0 runs top to bottom with
// horizontal lines, 90 left to right with vertical lines, and angles in between
// draw slanted lines. Throws GradientError as described above.
void drawGradient(gdi::DC& dc, int width, int height, gdi::ColorRef colour1, gdi::ColorRef colour2,
                  float angleDegrees);

// Whether drawGradient paints every pixel of (0, 0)-(width, height) without fail:
// its lines then run along the rows or the columns, one per row or column.
bool gradientFillsArea(int width, int height, float angleDegrees);

}  // namespace xpframe
