#pragma once

#include "plates/colour/colour_space.h"

namespace tintaro::colour {

// CIEDE2000 colour difference with the parametric factors kL = kC = kH = 1.
double deltaE2000(const Lab& first, const Lab& second);

// The same difference with the lightness of the second colour given to the
// first, so only the chromatic part (chroma and hue) is left.
double chromaticDeltaE2000(const Lab& first, const Lab& second);

}  // namespace tintaro::colour
