/*
 * Converts between 8-bit sRGB, linear RGB and CIELAB. toLinear and toSrgb8 move between stored
 * bytes and linear light, and toLab goes through XYZ, reusing luminance for Y.
 */
#include "plates/colour/colour_space.h"

#include <algorithm>
#include <cmath>

namespace tintaro::colour {

double srgbToLinear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double linear) {
  return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb toLinear(Srgb8 c) { return toLinear(c.r, c.g, c.b); }

LinearRgb toLinear(double r8, double g8, double b8) {
  return {srgbToLinear(r8 / 255.0), srgbToLinear(g8 / 255.0), srgbToLinear(b8 / 255.0)};
}

static std::uint8_t encode8(double linear) {
  // Values outside 0..1 are clamped before encoding, so -0.1 gives 0 and 1.2 gives 255.
  const double v = linearToSrgb(std::clamp(linear, 0.0, 1.0)) * 255.0;
  return static_cast<std::uint8_t>(std::lround(v));
}

Srgb8 toSrgb8(LinearRgb c) { return {encode8(c.r), encode8(c.g), encode8(c.b)}; }

double luminance(LinearRgb c) { return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b; }

static double labCurve(double t) {
  constexpr double kEpsilon = 216.0 / 24389.0;
  constexpr double kKappa = 24389.0 / 27.0;
  // Below the small threshold a straight line replaces the cube root, which keeps the slope finite
  // near black.
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

Lab toLab(LinearRgb c) {
  // sRGB primaries to XYZ, then relative to the D65 white.
  const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
  const double y = luminance(c);
  const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
  // Each XYZ row sums to the white value it is divided by, so linear white (1, 1, 1) gives f = 1
  // on all three axes and Lab (100, 0, 0), up to rounding.
  const double fx = labCurve(x / 0.95047);
  const double fy = labCurve(y / 1.0);
  const double fz = labCurve(z / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

bool inGamut(LinearRgb c) {
  auto ok = [](double v) { return v >= 0.0 && v <= 1.0; };
  return ok(c.r) && ok(c.g) && ok(c.b);
}

LinearRgb clampToGamut(LinearRgb c) {
  return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

LinearRgb operator+(LinearRgb a, LinearRgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
LinearRgb operator-(LinearRgb a, LinearRgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
LinearRgb operator*(double k, LinearRgb c) { return {k * c.r, k * c.g, k * c.b}; }

}  // namespace tintaro::colour
