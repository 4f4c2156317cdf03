/*
 * Computes the CIEDE2000 difference step by step. The a axis is stretched near neutral, and the
 * lightness, chroma and hue differences are taken. Each is weighted by its own factor, and the
 * chroma and hue terms are rotated together in the blue range. The helpers convert between degrees
 * and radians and give hue angles in 0..360.
 */
#include "plates/colour/ciede2000.h"

#include <cmath>
#include <numbers>

namespace tintaro::colour {

namespace {

constexpr double kPi = std::numbers::pi;

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

// Hue angle in degrees, 0..360; zero for a neutral colour.
double hueAngle(double b, double a) {
  if (a == 0.0 && b == 0.0) return 0.0;
  const double h = degrees(std::atan2(b, a));
  return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

double deltaE2000(const Lab& first, const Lab& second) {
  const double c1 = std::hypot(first.a, first.b);
  const double c2 = std::hypot(second.a, second.b);
  const double meanC = (c1 + c2) / 2.0;
  const double meanC7 = std::pow(meanC, 7.0);
  // g is 0.5 for a neutral pair and falls towards 0 as mean chroma grows. At mean chroma 25 the
  // root is sqrt(0.5), so g is about 0.146.
  const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));

  const double a1 = (1.0 + g) * first.a;
  const double a2 = (1.0 + g) * second.a;
  const double cp1 = std::hypot(a1, first.b);
  const double cp2 = std::hypot(a2, second.b);
  const double hp1 = hueAngle(first.b, a1);
  const double hp2 = hueAngle(second.b, a2);

  const double dL = second.l - first.l;
  const double dC = cp2 - cp1;
  double dh = 0.0;
  // When either colour has zero chroma its hue has no meaning, so the hue difference stays 0.
  if (cp1 * cp2 != 0.0) {
    dh = hp2 - hp1;
    // Keeps the difference in -180..180, the short way round: hues 350 and 10 give -340, which
    // becomes +20.
    if (dh > 180.0) dh -= 360.0;
    if (dh < -180.0) dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));

  const double meanL = (first.l + second.l) / 2.0;
  const double meanCp = (cp1 + cp2) / 2.0;
  double meanH = hp1 + hp2;
  if (cp1 * cp2 != 0.0) {
    if (std::abs(hp1 - hp2) <= 180.0) {
      meanH /= 2.0;
    } else {
      // The mean hue also goes the short way. 350 and 10 sum to 360, which is not below 360, so
      // the mean is 0, not 180. With a zero chroma the plain sum is kept.
      meanH = (hp1 + hp2 < 360.0) ? (meanH + 360.0) / 2.0 : (meanH - 360.0) / 2.0;
    }
  }

  const double t = 1.0 - 0.17 * std::cos(radians(meanH - 30.0)) + 0.24 * std::cos(radians(2.0 * meanH)) +
                   0.32 * std::cos(radians(3.0 * meanH + 6.0)) - 0.20 * std::cos(radians(4.0 * meanH - 63.0));
  const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
  const double meanCp7 = std::pow(meanCp, 7.0);
  const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7.0)));
  const double sl = 1.0 + 0.015 * std::pow(meanL - 50.0, 2.0) / std::sqrt(20.0 + std::pow(meanL - 50.0, 2.0));
  const double sc = 1.0 + 0.045 * meanCp;
  const double sh = 1.0 + 0.015 * meanCp * t;
  // The rotation matters only near hue 275, where dTheta peaks at 30 degrees.
  const double rt = -std::sin(radians(2.0 * dTheta)) * rc;

  const double termL = dL / sl;
  const double termC = dC / sc;
  const double termH = dH / sh;
  return std::sqrt(termL * termL + termC * termC + termH * termH + rt * termC * termH);
}

double chromaticDeltaE2000(const Lab& first, const Lab& second) {
  // Only the first colour's lightness is replaced, so dL is zero while the lightness weighting
  // uses the second colour's value.
  return deltaE2000({second.l, first.a, first.b}, second);
}

}  // namespace tintaro::colour
