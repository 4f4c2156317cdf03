#include "plates/generator/picture_plan_catalogue.h"

#include "plates/generator/colour_design.h"
#include "plates/generator/digit_glyphs.h"
#include "plates/generator/random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace tintaro::plategen {

using colour::LinearRgb;

namespace {

constexpr Intent S = Intent::Seen;
constexpr Intent H = Intent::Hidden;
constexpr Intent Q = Intent::Quiet;

LinearRgb rgb(int r, int g, int b) { return colour::toLinear(r, g, b); }

std::array<bool, 4> seenFlags(const std::array<Intent, 4>& intents) {
  std::array<bool, 4> seen{};
  for (std::size_t i = 0; i < 4; ++i) seen[i] = intents[i] == Intent::Seen;
  return seen;
}

LinearRgb design(LinearRgb ground, std::array<Intent, 4> intents, LinearRgb hint, unsigned seed,
                 double hintWeight = 0.15, double seenTarget = 30.0,
                 double hiddenLightness = ColourRequest{}.hiddenLightness,
                 double hiddenChroma = ColourRequest{}.hiddenChroma) {
  ColourRequest request;
  request.hiddenLightness = hiddenLightness;
  request.hiddenChroma = hiddenChroma;
  request.ground = ground;
  request.intents = intents;
  request.hint = hint;
  request.hintWeight = hintWeight;
  request.seenTarget = seenTarget;
  request.seed = seed;
  return designColour(request);
}

// Ground and figure hint of the plates that only normal vision reads.
struct VanishingScheme {
  LinearRgb ground;
  LinearRgb figureHint;
};

const VanishingScheme& vanishingScheme(int plate) {
  static const VanishingScheme schemes[] = {
      {rgb(120, 150, 110), rgb(183, 131, 112)},  // grey-green ground, salmon figure
      {rgb(90, 150, 150), rgb(160, 134, 151)},   // teal ground, mauve figure
      {rgb(180, 120, 110), rgb(121, 139, 109)},  // rose-brown ground, green figure
  };
  return schemes[plate % 3];
}

int plateHeight(int plate) {
  static const int heights[] = {300, 290, 306, 284, 296, 312, 270, 302, 288, 294};
  return heights[plate % 10];
}

std::string plateName(int plate) {
  char name[32];
  std::snprintf(name, sizeof name, "plate%02d", plate);
  return name;
}

PicturePlan plateBase(int plate) {
  PicturePlan plan;
  plan.name = plateName(plate);
  plan.width = 300;
  plan.height = plateHeight(plate);
  plan.layout = DotLayout::Disc;
  plan.seed = 0x9a7e0000u + static_cast<std::uint64_t>(plate) * 7919u;
  return plan;
}

Point plateCentre(const PicturePlan& plan) { return {plan.width / 2.0, plan.height / 2.0}; }

// Digit sizes for a plate whose disc has the full radius of a 300-pixel-high
// plate; smaller plates scale them down.
double plateScale(const PicturePlan& plan) { return (std::min(plan.width, plan.height) / 2.0 - 9.0) / 141.0; }

std::vector<DigitBox> plateDigitBoxes(const PicturePlan& plan, std::size_t count) {
  const double k = plateScale(plan);
  if (count == 1) return layoutNumber(1, plateCentre(plan), 84 * k, 150 * k, 16 * k, 0);
  return layoutNumber(count, plateCentre(plan), 70 * k, 136 * k, 14 * k, 32 * k);
}

Region plateNumber(const PicturePlan& plan, const std::string& digits) {
  return numberRegion(digits, plateDigitBoxes(plan, digits.size()));
}

// --- number plates -------------------------------------------------------------

PicturePlan everyonePlate(int plate, const std::string& digits) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb ground = rgb(120, 170, 150);
  const std::array<Intent, 4> intents{S, S, S, S};
  plan.groundFamilies = {ground};
  plan.parts.push_back({"number", plateNumber(plan, digits),
                        {design(ground, intents, rgb(200, 90, 50), 100u + plate, 0.5, 24.0)}, seenFlags(intents)});
  return plan;
}

PicturePlan vanishingPlate(int plate, const std::string& digits) {
  PicturePlan plan = plateBase(plate);
  const VanishingScheme& scheme = vanishingScheme(plate);
  const std::array<Intent, 4> intents{S, H, H, H};
  plan.groundFamilies = {scheme.ground};
  plan.parts.push_back({"number", plateNumber(plan, digits),
                        {design(scheme.ground, intents, scheme.figureHint, 100u + plate)}, seenFlags(intents)});
  return plan;
}

// Normal vision reads `normalDigit`; red-green dichromats read `dichromatDigit`.
// The segments both digits share are drawn in a colour every viewer but the
// totally colour-blind tells from the ground; the segments only the normal
// digit has vanish for the dichromats.
PicturePlan eightThreePlate(int plate) {
  PicturePlan plan = plateBase(plate);
  const VanishingScheme& scheme = vanishingScheme(0);
  const std::array<Intent, 4> extraIntents{S, H, H, H};
  const std::array<Intent, 4> sharedIntents{S, S, S, H};
  const LinearRgb extra = design(scheme.ground, extraIntents, scheme.figureHint, 200u + plate);
  // The shared segments must differ from the extra ones by all the dichromats
  // see of them, and normal vision sees that difference too. Moving them
  // towards orange rather than the bluer shift that would serve the
  // dichromats best keeps both tones warm, so normal vision reads one 8 and
  // not a lilac 3 beside a salmon stroke.
  const LinearRgb shared = design(scheme.ground, sharedIntents, rgb(200, 120, 50), 300u + plate, 0.5, 22.0);
  const DigitBox box = plateDigitBoxes(plan, 1).front();
  const unsigned normal = segmentsOfDigit('8'), dichromat = segmentsOfDigit('3');
  plan.groundFamilies = {scheme.ground};
  plan.parts.push_back({"shared", segmentRegion(normal & dichromat, box), {shared}, seenFlags(sharedIntents)});
  plan.parts.push_back({"extra", segmentRegion(normal & ~dichromat, box), {extra}, seenFlags(extraIntents)});
  return plan;
}

// A ground of two colour families that differ strongly for normal vision and
// little for a red-green dichromat: to normal vision the mottle hides a
// figure that differs from the ground only in a direction the dichromats keep.
// The check weighs a figure's shift against the median distance of ground dots
// from the ground's mean, so the mottle has to be wide: its two families lie
// on either side of `middle`, one designed step out and one the same step
// back, and so are twice as far apart as a mottle that starts at `middle`.
// The simulations are linear in linear RGB, so the mirrored step is as hidden
// from the dichromats as the designed one.
struct MottledGround {
  LinearRgb first, second;
};

MottledGround balancedMottle(LinearRgb middle, LinearRgb hint, unsigned seed, double strength,
                             double hiddenLightness = 3.5, double hiddenChroma = 5.0) {
  const LinearRgb out = design(middle, {S, H, H, H}, hint, seed, 0.05, strength, hiddenLightness, hiddenChroma);
  const LinearRgb step = out - middle;
  // The mirrored colour must stay in the gamut: shorten both steps if it would not.
  double scale = 1.0;
  const double from[] = {middle.r, middle.g, middle.b}, by[] = {step.r, step.g, step.b};
  for (int c = 0; c < 3; ++c)
    if (by[c] > 0.0) scale = std::min(scale, (from[c] - colour::srgbToLinear(28.0 / 255.0)) / by[c]);
    else if (by[c] < 0.0) scale = std::min(scale, (colour::srgbToLinear(228.0 / 255.0) - from[c]) / -by[c]);
  const auto rounded = [](LinearRgb c) { return colour::toLinear(colour::toSrgb8(c)); };
  return {rounded(middle + scale * step), rounded(middle - scale * step)};
}

// A colour beside `base` that a dichromat tells from it and that normal vision
// tells from it as little as possible.
LinearRgb dichromatShifted(LinearRgb base, LinearRgb hint, unsigned seed, double strength = 19.0) {
  return design(base, {Q, S, S, H}, hint, seed, 0.02, strength);
}

// Normal vision reads 5, red-green dichromats read 2. The 5 is red on a ground
// mottled along the dichromats' confusion line; the segments the 5 shares with
// the 2 add a shift the dichromats see, and the segments only the 2 has take
// a shift on the mottled ground colours, where the mottle masks it for normal
// vision. Everything hangs on the mottle's width: wide enough to mask the 2's
// shift, yet narrow enough that the red 5 still stands well clear of it. A
// teal ground keeps the 5's red as far from the ground as the gamut allows.
PicturePlan fiveTwoPlate(int plate) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb middle = rgb(120, 150, 150);
  // The mottle may leave the dichromats less trace than on the hidden-digit
  // plates: their 2 has to stand out of what is left twice over.
  const MottledGround ground = balancedMottle(middle, rgb(60, 150, 70), 400u + plate, 12.0, 2.0, 2.4);
  const std::array<Intent, 4> normalIntents{S, H, H, H};
  // The red 5 is hidden from the dichromats only by how closely it matches the
  // ground, and protan vision is where models of it differ most, so the
  // protan gets the tighter match and the deutan a little more room. A
  // stronger lightness jitter widens what the dichromats see of the ground, so
  // that the rest of the red hides further under it; their 2 still stands
  // above the seen floor, which that wider ground does not yet reach.
  plan.lightnessJitter = 0.42;
  ColourRequest redRequest;
  redRequest.ground = middle;
  redRequest.intents = normalIntents;
  redRequest.hint = rgb(215, 110, 80);
  redRequest.hintWeight = 0.1;
  redRequest.seenTarget = 60.0;
  redRequest.hiddenLightness = 1.7;
  redRequest.hiddenChroma = 2.5;
  redRequest.hiddenShare = {1.0, 0.8, 1.2, 1.0};
  redRequest.seed = 600u + plate;
  const LinearRgb red = designColour(redRequest);
  const LinearRgb yellow = rgb(150, 160, 70);
  const LinearRgb shift = dichromatShifted(middle, yellow, 510u + plate, 11.3) - middle;
  const auto shifted = [&](LinearRgb c) { return colour::toLinear(colour::toSrgb8(c + shift)); };
  const DigitBox box = plateDigitBoxes(plan, 1).front();
  const unsigned normal = segmentsOfDigit('5'), dichromat = segmentsOfDigit('2');
  plan.groundFamilies = {ground.first, ground.second};
  plan.parts.push_back({"shared", segmentRegion(normal & dichromat, box), {dichromatShifted(red, yellow, 500u + plate)},
                        {true, true, true, false}});
  plan.parts.push_back({"digit5", segmentRegion(normal & ~dichromat, box), {red}, seenFlags(normalIntents)});
  plan.parts.push_back({"digit2", segmentRegion(dichromat & ~normal, box), {shifted(ground.first), shifted(ground.second)},
                        {false, true, true, false}});
  return plan;
}

// A classification plate: normal vision reads both digits, a protan loses the
// left one and a deutan the right one, so each kind of dichromat reads the
// other digit alone. The left digit is drawn in a colour a protan confuses
// with the ground, the right one in a colour a deutan confuses with it.
PicturePlan classificationPlate(int plate, const std::string& digits) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb ground = rgb(90, 150, 150);
  const std::array<Intent, 4> leftIntents{S, H, S, H};
  const std::array<Intent, 4> rightIntents{S, S, H, H};
  const auto boxes = plateDigitBoxes(plan, 2);
  // The left digit may only be matched to the ground in two of the three ways
  // (hue, protan lightness, normal lightness) at once; a stronger lightness
  // jitter covers the lightness that is left. The right digit keeps its
  // lightness close, since the monochromat sees nothing else of it: a protan
  // still tells it by the darkening of its red, and a higher contrast target
  // makes the most of that.
  plan.lightnessJitter = 0.55;
  plan.groundFamilies = {ground};
  plan.parts.push_back({std::string("digit") + digits[0], segmentRegion(segmentsOfDigit(digits[0]), boxes[0]),
                        {design(ground, leftIntents, rgb(200, 110, 150), 700u + plate, 0.2, 21.0, 4.0)},
                        seenFlags(leftIntents)});
  plan.parts.push_back({std::string("digit") + digits[1], segmentRegion(segmentsOfDigit(digits[1]), boxes[1]),
                        {design(ground, rightIntents, rgb(200, 120, 90), 800u + plate, 0.2, 30.0, 2.0)},
                        seenFlags(rightIntents)});
  return plan;
}

// Normal vision sees a strong red-green mottle and no number; the dichromats
// lose the mottle and see the number, which is the mottle moved by one shift
// they see. The same shift on both families keeps the number's mean where the
// shift puts it, and it is chosen to show as little to normal vision as it can.
PicturePlan hiddenDigitPlate(int plate, const std::string& digits) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb middle = rgb(155, 152, 105);
  const MottledGround ground = balancedMottle(middle, rgb(210, 130, 90), 918u, 70.0);
  const LinearRgb shift = dichromatShifted(middle, rgb(150, 160, 170), 1000u + plate) - middle;
  const auto shifted = [&](LinearRgb c) { return colour::toLinear(colour::toSrgb8(c + shift)); };
  plan.groundFamilies = {ground.first, ground.second};
  plan.parts.push_back({"number", plateNumber(plan, digits), {shifted(ground.first), shifted(ground.second)},
                        {false, true, true, false}});
  return plan;
}

// --- path plates ---------------------------------------------------------------

struct PathCourse {
  Point start, end;
  std::vector<Point> points;  // the sampled curve
};

PathCourse pathCourse(const PicturePlan& plan, double startAngle, double bend, std::uint64_t seed) {
  const Point centre = plateCentre(plan);
  const double radius = std::min(plan.width, plan.height) / 2.0 - 9.0;
  Random random(seed);
  const double endAngle = startAngle + 180.0 + random.symmetric(35.0);
  auto onRim = [&](double degrees, double fraction) {
    const double a = degrees * std::numbers::pi / 180.0;
    return Point{centre.x + fraction * radius * std::cos(a), centre.y - fraction * radius * std::sin(a)};
  };
  PathCourse course;
  course.start = onRim(startAngle, 0.80);
  course.end = onRim(endAngle, 0.80);
  const Point along = course.end - course.start;
  const double length = std::hypot(along.x, along.y);
  const Point across{-along.y / length, along.x / length};
  std::vector<Point> controls{course.start};
  for (double t : {0.3, 0.65}) {
    const double offset = (bend + random.symmetric(0.25)) * radius * (t < 0.5 ? 1.0 : -0.6);
    controls.push_back(course.start + t * along + offset * across);
  }
  controls.push_back(course.end);
  course.points = smoothCurve(controls, 24);
  return course;
}

Region pathRegion(const PathCourse& course) { return Region{{Stroke{course.points, 10.0}}, {}}; }

PicturePlan vanishingPathPlate(int plate) {
  PicturePlan plan = plateBase(plate);
  const VanishingScheme& scheme = vanishingScheme(plate);
  const std::array<Intent, 4> intents{S, H, H, H};
  const PathCourse course = pathCourse(plan, 150.0 + 37.0 * plate, 0.35, plan.seed + 1);
  plan.groundFamilies = {scheme.ground};
  plan.parts.push_back({"path", pathRegion(course), {design(scheme.ground, intents, scheme.figureHint, 1100u + plate)},
                        seenFlags(intents)});
  plan.crossMarks = {course.start, course.end};
  return plan;
}

PicturePlan orangePathPlate(int plate) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb ground = rgb(140, 160, 110);
  const std::array<Intent, 4> intents{S, H, H, H};
  const PathCourse course = pathCourse(plan, 200.0, 0.45, plan.seed + 1);
  plan.groundFamilies = {ground};
  plan.parts.push_back({"path", pathRegion(course), {design(ground, intents, rgb(225, 140, 60), 1200u + plate, 0.3)},
                        seenFlags(intents)});
  plan.crossMarks = {course.start, course.end};
  return plan;
}

// Two paths between the same two X marks: a blue-green one over the top that
// the dichromats follow too, and a yellow-green one below that they lose.
PicturePlan twoPathPlate(int plate) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb ground = rgb(185, 160, 135);
  const std::array<Intent, 4> blueIntents{S, S, S, H};
  const std::array<Intent, 4> yellowIntents{S, H, H, H};
  const Point centre = plateCentre(plan);
  const double radius = std::min(plan.width, plan.height) / 2.0 - 9.0;
  const Point left{centre.x - 0.8 * radius, centre.y + 0.05 * radius};
  const Point right{centre.x + 0.8 * radius, centre.y - 0.05 * radius};
  const auto upper = smoothCurve({left, {centre.x - 0.35 * radius, centre.y - 0.55 * radius},
                                  {centre.x + 0.3 * radius, centre.y - 0.5 * radius}, right}, 24);
  const auto lower = smoothCurve({left, {centre.x - 0.3 * radius, centre.y + 0.55 * radius},
                                  {centre.x + 0.35 * radius, centre.y + 0.5 * radius}, right}, 24);
  plan.groundFamilies = {ground};
  plan.parts.push_back({"bluegreen", Region{{Stroke{upper, 10.0}}, {}},
                        {design(ground, blueIntents, rgb(70, 150, 150), 1300u + plate, 0.5, 21.0)},
                        seenFlags(blueIntents)});
  plan.parts.push_back({"yellowgreen", Region{{Stroke{lower, 10.0}}, {}},
                        {design(ground, yellowIntents, rgb(165, 185, 90), 1400u + plate, 0.5)},
                        seenFlags(yellowIntents)});
  plan.crossMarks = {left, right};
  return plan;
}

PicturePlan everyonePathPlate(int plate) {
  PicturePlan plan = plateBase(plate);
  const LinearRgb ground = rgb(165, 175, 150);
  const std::array<Intent, 4> intents{S, S, S, S};
  const PathCourse course = pathCourse(plan, 160.0, 0.4, plan.seed + 1);
  plan.groundFamilies = {ground};
  plan.parts.push_back({"path", pathRegion(course), {design(ground, intents, rgb(110, 60, 120), 1500u + plate, 0.3, 40.0)},
                        seenFlags(intents)});
  plan.crossMarks = {course.start, course.end};
  return plan;
}

// --- shape pictures -----------------------------------------------------------

Region squareRegion(Point centre, double half) {
  return Region{{}, {{{centre.x - half, centre.y - half}, {centre.x + half, centre.y - half},
                      {centre.x + half, centre.y + half}, {centre.x - half, centre.y + half}}}};
}

Region circleRegion(Point centre, double radius) {
  return Region{{Stroke{{centre}, radius}}, {}};
}

Region starRegion(Point centre, double outer, double inner) {
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    const double a = (90.0 + 36.0 * i) * std::numbers::pi / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    star.push_back({centre.x + r * std::cos(a), centre.y - r * std::sin(a)});
  }
  return Region{{}, {star}};
}

Region shipRegion(Point centre) {
  const double x = centre.x, y = centre.y;
  Region ship;
  // Hull, cabin and two sails above it, and a mast between them.
  ship.polygons.push_back({{x - 110, y + 18}, {x + 110, y + 18}, {x + 80, y + 62}, {x - 80, y + 62}});
  ship.polygons.push_back({{x - 6, y - 72}, {x - 6, y + 10}, {x - 78, y + 10}});
  ship.polygons.push_back({{x + 6, y - 62}, {x + 70, y + 10}, {x + 6, y + 10}});
  ship.strokes.push_back({{{x, y - 80}, {x, y + 18}}, 4.0});
  return ship;
}

PicturePlan shapeBase(int picture) {
  static const int heights[] = {198, 196, 200, 195};
  PicturePlan plan;
  plan.name = "shape" + std::to_string(picture);
  plan.width = 320;
  plan.height = heights[picture - 1];
  plan.layout = DotLayout::Rectangle;
  // Finer dots than on the plates: corners and points must read as such.
  plan.dotSizes = {1.7, 4.4, 0.9};
  plan.seed = 0x5aa9e000u + static_cast<std::uint64_t>(picture) * 104729u;
  return plan;
}

PicturePlan shapesForEveryone() {
  PicturePlan plan = shapeBase(1);
  const LinearRgb ground = rgb(190, 190, 160);
  const std::array<Intent, 4> intents{S, S, S, S};
  const double cy = plan.height / 2.0;
  plan.groundFamilies = {ground};
  plan.parts.push_back({"square", squareRegion({60, cy}, 42),
                        {design(ground, intents, rgb(170, 60, 50), 1601u, 0.3, 40.0)}, seenFlags(intents)});
  plan.parts.push_back({"circle", circleRegion({160, cy}, 46),
                        {design(ground, intents, rgb(50, 90, 160), 1602u, 0.3, 40.0)}, seenFlags(intents)});
  plan.parts.push_back({"star", starRegion({258, cy + 6}, 60, 25),
                        {design(ground, intents, rgb(60, 120, 60), 1603u, 0.3, 40.0)}, seenFlags(intents)});
  return plan;
}

// Square and circle; the one named `dichromatShape` stays for red-green dichromats.
PicturePlan squareAndCircle(int picture, bool dichromatsSeeSquare) {
  PicturePlan plan = shapeBase(picture);
  const LinearRgb ground = rgb(150, 158, 112);
  const std::array<Intent, 4> lasting{S, S, S, H};
  const std::array<Intent, 4> vanishing{S, H, H, H};
  const double cy = plan.height / 2.0;
  const auto& squareIntents = dichromatsSeeSquare ? lasting : vanishing;
  const auto& circleIntents = dichromatsSeeSquare ? vanishing : lasting;
  const LinearRgb lastingColour = design(ground, lasting, rgb(90, 140, 170), 1700u + picture, 0.3, 25.0);
  const LinearRgb vanishingColour = design(ground, vanishing, rgb(215, 140, 96), 1800u + picture);
  plan.groundFamilies = {ground};
  plan.parts.push_back({"square", squareRegion({100, cy}, 52),
                        {dichromatsSeeSquare ? lastingColour : vanishingColour}, seenFlags(squareIntents)});
  plan.parts.push_back({"circle", circleRegion({225, cy}, 60),
                        {dichromatsSeeSquare ? vanishingColour : lastingColour}, seenFlags(circleIntents)});
  return plan;
}

PicturePlan shipPicture() {
  PicturePlan plan = shapeBase(4);
  const LinearRgb ground = rgb(120, 150, 110);
  const std::array<Intent, 4> intents{S, H, H, H};
  plan.groundFamilies = {ground};
  plan.parts.push_back({"ship", shipRegion({160, plan.height / 2.0}),
                        {design(ground, intents, rgb(183, 131, 112), 1900u)}, seenFlags(intents)});
  return plan;
}

}  // namespace

std::vector<PicturePlan> buildCatalogue() {
  // The number each number plate shows to normal vision.
  static const char* const kNumbers[26] = {nullptr, "12", "8",  "6",  "29", "57", "5",  "3",  "15",
                                           "74",    "2",  "6",  "97", "45", "5",  "7",  "16", "73",
                                           "5",     "2",  "45", "73", "26", "42", "35", "96"};
  std::vector<PicturePlan> catalogue;
  for (int plate = 1; plate <= 38; ++plate) {
    if (plate == 1) catalogue.push_back(everyonePlate(plate, kNumbers[plate]));
    else if (plate == 2) catalogue.push_back(eightThreePlate(plate));
    else if (plate == 14) catalogue.push_back(fiveTwoPlate(plate));
    else if (plate >= 18 && plate <= 21) catalogue.push_back(hiddenDigitPlate(plate, kNumbers[plate]));
    else if (plate >= 22 && plate <= 25) catalogue.push_back(classificationPlate(plate, kNumbers[plate]));
    else if (plate <= 25) catalogue.push_back(vanishingPlate(plate, kNumbers[plate]));
    else if (plate == 32) catalogue.push_back(orangePathPlate(plate));
    else if (plate == 35) catalogue.push_back(twoPathPlate(plate));
    else if (plate == 38) catalogue.push_back(everyonePathPlate(plate));
    else catalogue.push_back(vanishingPathPlate(plate));
  }
  catalogue.push_back(shapesForEveryone());
  catalogue.push_back(squareAndCircle(2, true));
  catalogue.push_back(squareAndCircle(3, false));
  catalogue.push_back(shipPicture());
  return catalogue;
}

}  // namespace tintaro::plategen
