#include "plates/generator/picture_painter.h"

#include "plates/generator/colour_design.h"
#include "plates/generator/dot_field.h"
#include "plates/generator/random.h"

#include <cmath>
#include <utility>

namespace tintaro::plategen {

using colour::LinearRgb;

namespace {

constexpr double kMaskInset = 1.0;        // rim of a dot left out of its mask
constexpr double kCrossClearance = 10.0;  // dot-free space around an X mark
constexpr double kCrossArm = 6.5;

LinearRgb paperColour() { return colour::toLinear(238, 233, 220); }
LinearRgb inkColour() { return colour::toLinear(48, 44, 42); }

struct Area {
  Point centre;
  double radius = 0;  // disc layout
  double margin = 0;  // rectangle layout
};

bool dotAllowed(const PicturePlan& plan, const Area& area, Point centre, double radius) {
  if (plan.layout == DotLayout::Disc) {
    if (distance(centre, area.centre) + radius > area.radius) return false;
  } else {
    const double m = area.margin + radius;
    if (centre.x < m || centre.y < m || centre.x > plan.width - m || centre.y > plan.height - m) return false;
  }
  for (Point cross : plan.crossMarks)
    if (distance(centre, cross) < kCrossClearance + radius) return false;
  return true;
}

void paintCross(Canvas& canvas, Point centre) {
  Region cross;
  cross.strokes.push_back({{centre + Point{-kCrossArm, -kCrossArm}, centre + Point{kCrossArm, kCrossArm}}, 1.5});
  cross.strokes.push_back({{centre + Point{-kCrossArm, kCrossArm}, centre + Point{kCrossArm, -kCrossArm}}, 1.5});
  canvas.paintRegion(cross, inkColour());
}

// Shades the paper a little towards the picture's edges, as on a photographed page.
void shadePaper(Canvas& canvas) {
  const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
  const double reach = std::hypot(cx, cy);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / reach;
      canvas.at(x, y) = (1.0 - 0.10 * d * d) * canvas.at(x, y);
    }
}

}  // namespace

PaintedPicture paintPicture(const PicturePlan& plan) {
  Canvas canvas(plan.width, plan.height, paperColour());
  shadePaper(canvas);

  Area area;
  area.centre = {plan.width / 2.0, plan.height / 2.0};
  area.radius = std::min(plan.width, plan.height) / 2.0 - 9.0;
  area.margin = 5.0;

  Random random(plan.seed);
  const auto allowed = [&](Point c, double r) { return dotAllowed(plan, area, c, r); };
  const std::vector<Dot> dots = packDots(plan.width, plan.height, allowed, plan.dotSizes, random);

  PaintedPicture picture;
  picture.width = plan.width;
  picture.height = plan.height;
  picture.groundMask = Mask(plan.width, plan.height);
  for (std::size_t i = 0; i < plan.parts.size(); ++i) picture.partMasks.emplace_back(plan.width, plan.height);

  // Which part each dot belongs to; the ground is group `parts.size()`.
  const std::size_t groundGroup = plan.parts.size();
  std::vector<std::size_t> groupOf(dots.size(), groundGroup);
  for (std::size_t d = 0; d < dots.size(); ++d)
    for (std::size_t p = 0; p < plan.parts.size(); ++p)
      if (plan.parts[p].region.contains(dots[d].centre)) {
        groupOf[d] = p;
        break;
      }

  // Within each group the jitter and the colour families are dealt out
  // evenly and then shuffled, rather than drawn independently: a part of only
  // a dozen dots then still has the mean colour it was designed with, and the
  // checks measure the design rather than the luck of the draw.
  const DotJitter jitter{plan.lightnessJitter, DotJitter{}.saturation};
  struct DotLook {
    double lightness = 1, saturation = 1;
    std::size_t family = 0;
  };
  std::vector<DotLook> looks(dots.size());
  for (std::size_t group = 0; group <= groundGroup; ++group) {
    std::vector<std::size_t> members;
    for (std::size_t d = 0; d < dots.size(); ++d)
      if (groupOf[d] == group) members.push_back(d);
    const std::size_t n = members.size();
    const auto evenly = [&](std::size_t i, double amplitude) {
      return 1.0 + amplitude * (2.0 * (static_cast<double>(i) + 0.5) / static_cast<double>(n) - 1.0);
    };
    const auto shuffled = [&]() {
      std::vector<std::size_t> order(n);
      for (std::size_t i = 0; i < n; ++i) order[i] = i;
      for (std::size_t i = n; i > 1; --i) std::swap(order[i - 1], order[random.next() % i]);
      return order;
    };
    const auto lightOrder = shuffled(), saturationOrder = shuffled(), familyOrder = shuffled();
    for (std::size_t i = 0; i < n; ++i) {
      DotLook& look = looks[members[i]];
      look.lightness = evenly(lightOrder[i], jitter.lightness);
      look.saturation = evenly(saturationOrder[i], jitter.saturation);
      look.family = familyOrder[i];
    }
  }

  for (std::size_t d = 0; d < dots.size(); ++d) {
    const Dot& dot = dots[d];
    const bool ground = groupOf[d] == groundGroup;
    const std::vector<LinearRgb>& families = ground ? plan.groundFamilies : plan.parts[groupOf[d]].families;
    Mask& mask = ground ? picture.groundMask : picture.partMasks[groupOf[d]];
    const DotLook& look = looks[d];
    const LinearRgb base = families[look.family % families.size()];
    canvas.paintDisc(dot.centre, dot.radius, jitterColour(base, look.lightness, look.saturation));
    mask.markDisc(dot.centre, dot.radius - kMaskInset);
  }
  for (Point cross : plan.crossMarks) paintCross(canvas, cross);

  picture.srgb = canvas.toSrgbBytes();
  return picture;
}

}  // namespace tintaro::plategen
