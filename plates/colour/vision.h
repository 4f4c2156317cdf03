#pragma once

#include "plates/colour/colour_space.h"

#include <array>
#include <string_view>

namespace tintaro::colour {

// The four viewers a plate is designed for: normal trichromatic vision, the two
// red-green dichromacies, and total colour blindness (achromatopsia).
enum class Viewer { Normal, Protan, Deutan, Mono };

inline constexpr std::array<Viewer, 4> kAllViewers = {Viewer::Normal, Viewer::Protan, Viewer::Deutan,
                                                      Viewer::Mono};

std::string_view viewerName(Viewer viewer);  // "normal", "protan", "deutan", "mono"

// What the viewer sees of a linear colour. Protanopia and deuteranopia use the
// severity-1.0 matrices of Machado, Oliveira and Fernandes (2009) on linear RGB;
// achromatopsia keeps only the relative luminance. The result is clamped to 0..1.
LinearRgb simulate(Viewer viewer, LinearRgb colour);

}  // namespace tintaro::colour
