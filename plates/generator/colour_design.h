#pragma once

// Chooses figure colours against a ground colour so that each viewer sees, or
// does not see, the figure as intended. Candidates are 8-bit sRGB colours; each
// is scored through the viewer simulations with CIEDE2000, and the best one
// wins. The search is seeded, so the same request always gives the same colour.

#include "plates/colour/colour_space.h"
#include "plates/colour/vision.h"

#include <array>

namespace tintaro::plategen {

enum class Intent {
  Seen,    // the viewer must see the difference from the ground clearly
  Hidden,  // the viewer must see (nearly) no difference: hue, chroma and lightness
  Quiet,   // the difference should be as small as the other intents allow
  Free,    // the viewer does not matter for this colour
};

struct ColourRequest {
  colour::LinearRgb ground;
  std::array<Intent, 4> intents{};  // by colour::Viewer order: normal, protan, deutan, mono
  colour::LinearRgb hint;           // the colour the figure should look like to normal vision
  double hintWeight = 0.15;         // how strongly the hint pulls, against the contrast reward
  double seenTarget = 30.0;         // contrast beyond this earns nothing more
  // The most a hidden viewer may see of the difference, in CIEDE2000 hue and
  // chroma and in L*. Together they come to about 3, some 0.6 to 0.8 of the
  // spread the dots' jitter gives an ordinary ground: the checker hides a
  // figure up to that spread, and the rest is room for the dots' jitter and
  // the compression.
  double hiddenChroma = 2.4;
  double hiddenLightness = 2.0;
  // The share of both limits each viewer is held to (normal, protan, deutan,
  // mono): below 1 for a viewer whose view of a figure must stay further down.
  std::array<double, 4> hiddenShare{1.0, 1.0, 1.0, 1.0};
  unsigned seed = 1;
};

colour::LinearRgb designColour(const ColourRequest& request);

// Random lightness and saturation changes given to every dot. Lightness scales
// the light of the colour; saturation moves it towards or away from the grey of
// equal luminance, so the luminance stays put.
struct DotJitter {
  double lightness = 0.36;   // relative change of the light, either way
  double saturation = 0.25;  // relative change of the distance from grey, either way
};

colour::LinearRgb jitterColour(colour::LinearRgb colour, double lightnessFactor, double saturationFactor);

}  // namespace tintaro::plategen
