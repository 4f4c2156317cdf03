/*
 * Simulates what each viewer sees of a linear colour. Protan and deutan views multiply by a fixed
 * 3 x 3 matrix, mono keeps only relative luminance, and each result is clamped to 0..1.
 */
#include "plates/colour/vision.h"

namespace tintaro::colour {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
// Each row of both matrices sums to about 1, so a grey input stays grey under simulation.
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};

LinearRgb apply(const Matrix& m, LinearRgb c) {
  return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b, m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
          m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

}  // namespace

std::string_view viewerName(Viewer viewer) {
  switch (viewer) {
    case Viewer::Normal: return "normal";
    case Viewer::Protan: return "protan";
    case Viewer::Deutan: return "deutan";
    case Viewer::Mono: return "mono";
  }
  return "?";
}

LinearRgb simulate(Viewer viewer, LinearRgb colour) {
  switch (viewer) {
    case Viewer::Normal: return clampToGamut(colour);
    case Viewer::Protan: return clampToGamut(apply(kProtanopia, colour));
    case Viewer::Deutan: return clampToGamut(apply(kDeuteranopia, colour));
    case Viewer::Mono: {
      // Clamping the input first keeps the luminance, and so the grey returned, within 0..1.
      const double y = luminance(clampToGamut(colour));
      return {y, y, y};
    }
  }
  // Reached only for a value outside the four enumerators, which comes back unchanged.
  return colour;
}

}  // namespace tintaro::colour
