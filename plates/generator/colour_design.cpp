#include "plates/generator/colour_design.h"

#include "plates/colour/ciede2000.h"
#include "plates/generator/random.h"

#include <algorithm>
#include <cmath>

namespace tintaro::plategen {

using colour::Lab;
using colour::LinearRgb;
using colour::Viewer;

namespace {

// Keep candidates away from the edges of the gamut, where jitter would clip.
constexpr double kLowest = 28.0 / 255.0;
constexpr double kHighest = 228.0 / 255.0;

struct Seen {
  Lab figure, ground;
};

Seen seenBy(Viewer viewer, LinearRgb figure, LinearRgb ground) {
  return {colour::toLab(colour::simulate(viewer, figure)), colour::toLab(colour::simulate(viewer, ground))};
}

Intent intentOf(const ColourRequest& request, Viewer viewer) {
  return request.intents[static_cast<std::size_t>(viewer)];
}

bool hiddenHolds(const ColourRequest& request, LinearRgb figure) {
  for (Viewer viewer : colour::kAllViewers) {
    if (intentOf(request, viewer) != Intent::Hidden) continue;
    const Seen s = seenBy(viewer, figure, request.ground);
    const double share = request.hiddenShare[static_cast<std::size_t>(viewer)];
    if (colour::chromaticDeltaE2000(s.figure, s.ground) > share * request.hiddenChroma) return false;
    if (std::abs(s.figure.l - s.ground.l) > share * request.hiddenLightness) return false;
  }
  return true;
}

double score(const ColourRequest& request, LinearRgb figure) {
  double seenMin = request.seenTarget;
  bool anySeen = false;
  double penalty = 0.0;
  for (Viewer viewer : colour::kAllViewers) {
    const Seen s = seenBy(viewer, figure, request.ground);
    switch (intentOf(request, viewer)) {
      case Intent::Seen:
        anySeen = true;
        seenMin = std::min(seenMin, colour::deltaE2000(s.figure, s.ground));
        break;
      case Intent::Quiet: penalty += colour::deltaE2000(s.figure, s.ground); break;
      case Intent::Hidden:
      case Intent::Free: break;
    }
  }
  const double hintDistance =
      colour::deltaE2000(colour::toLab(figure), colour::toLab(colour::clampToGamut(request.hint)));
  // Reaching the seen target comes first: only then do the quiet viewers and
  // the hint decide between candidates.
  return (anySeen ? 10.0 * seenMin : 0.0) - penalty - 10.0 * request.hintWeight * hintDistance;
}

// How far one may go from the ground along a direction and stay in the usable gamut.
double reachInGamut(LinearRgb ground, LinearRgb direction) {
  double reach = 1e9;
  const double from[] = {ground.r, ground.g, ground.b};
  const double step[] = {direction.r, direction.g, direction.b};
  for (int c = 0; c < 3; ++c) {
    const double low = colour::srgbToLinear(kLowest), high = colour::srgbToLinear(kHighest);
    if (step[c] > 0) reach = std::min(reach, (high - from[c]) / step[c]);
    if (step[c] < 0) reach = std::min(reach, (low - from[c]) / step[c]);
  }
  return std::max(reach, 0.0);
}

struct Candidate {
  LinearRgb colour;
  double score;
};

// The best colour along one direction from the ground: as far out as the
// hidden intents allow (they only get harder the further one goes), then a
// few shorter steps in case the hint or a quiet viewer prefers them.
Candidate bestAlong(const ColourRequest& request, LinearRgb direction) {
  double far = reachInGamut(request.ground, direction);
  if (!hiddenHolds(request, request.ground + far * direction)) {
    double near = 0.0;
    for (int i = 0; i < 18; ++i) {
      const double mid = (near + far) / 2.0;
      (hiddenHolds(request, request.ground + mid * direction) ? near : far) = mid;
    }
    far = near;
  }
  Candidate best{request.ground, -1e9};
  for (double fraction : {1.0, 0.85, 0.7, 0.55, 0.4, 0.25}) {
    const LinearRgb colour = request.ground + fraction * far * direction;
    const double s = score(request, colour);
    if (s > best.score) best = {colour, s};
  }
  return best;
}

LinearRgb normalised(LinearRgb v) {
  const double length = std::sqrt(v.r * v.r + v.g * v.g + v.b * v.b);
  return (1.0 / length) * v;
}

}  // namespace

LinearRgb designColour(const ColourRequest& request) {
  Random random(0x5eed0000u + request.seed);
  // Directions spread evenly over the sphere (a Fibonacci lattice) ...
  constexpr int kDirections = 500;
  Candidate best{request.ground, -1e9};
  LinearRgb bestDirection{1, 0, 0};
  for (int i = 0; i < kDirections; ++i) {
    const double z = 1.0 - 2.0 * (i + 0.5) / kDirections;
    const double radius = std::sqrt(1.0 - z * z);
    const double angle = i * 2.399963229728653;  // the golden angle
    const LinearRgb direction{radius * std::cos(angle), radius * std::sin(angle), z};
    const Candidate c = bestAlong(request, direction);
    if (c.score > best.score) best = c, bestDirection = direction;
  }
  // ... then smaller and smaller turns of the best one.
  for (double turn : {0.08, 0.04, 0.02, 0.01}) {
    for (int i = 0; i < 40; ++i) {
      const LinearRgb direction =
          normalised(bestDirection + LinearRgb{random.symmetric(turn), random.symmetric(turn), random.symmetric(turn)});
      const Candidate c = bestAlong(request, direction);
      if (c.score > best.score) best = c, bestDirection = direction;
    }
  }
  // The colour is stored as 8-bit sRGB in the end; round it now so that what
  // the checks see is what the picture holds.
  return colour::toLinear(colour::toSrgb8(best.colour));
}

LinearRgb jitterColour(LinearRgb colour, double lightnessFactor, double saturationFactor) {
  const double y = colour::luminance(colour);
  const LinearRgb grey{y, y, y};
  const LinearRgb saturated = grey + saturationFactor * (colour - grey);
  return colour::clampToGamut(lightnessFactor * saturated);
}

}  // namespace tintaro::plategen
