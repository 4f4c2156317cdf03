#pragma once

// Colour spaces used to design and to check the plates: 8-bit sRGB as stored in
// the pictures, linear RGB (where light adds up and where vision is simulated),
// and CIELAB under the D65 white (where colour differences are measured).

#include <cstdint>

namespace tintaro::colour {

struct Srgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Srgb8&, const Srgb8&) = default;
};

struct LinearRgb {
  double r = 0, g = 0, b = 0;
};

struct Lab {
  double l = 0, a = 0, b = 0;
};

double srgbToLinear(double encoded);   // both in 0..1
double linearToSrgb(double linear);    // both in 0..1

LinearRgb toLinear(Srgb8 c);
LinearRgb toLinear(double r8, double g8, double b8);  // components on the 0..255 scale
Srgb8 toSrgb8(LinearRgb c);                           // clamps to the gamut, rounds to nearest

// Relative luminance Y (0..1) of a linear colour.
double luminance(LinearRgb c);

Lab toLab(LinearRgb c);

bool inGamut(LinearRgb c);
LinearRgb clampToGamut(LinearRgb c);

LinearRgb operator+(LinearRgb a, LinearRgb b);
LinearRgb operator-(LinearRgb a, LinearRgb b);
LinearRgb operator*(double k, LinearRgb c);

}  // namespace tintaro::colour
