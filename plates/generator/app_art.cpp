#include "plates/generator/app_art.h"

#include "plates/generator/canvas.h"
#include "plates/generator/digit_glyphs.h"
#include "plates/generator/dot_field.h"
#include "plates/generator/letter_glyphs.h"
#include "plates/generator/random.h"

#include <cmath>
#include <numbers>

namespace tintaro::plategen {

using colour::LinearRgb;

namespace {

LinearRgb rgb(int r, int g, int b) { return colour::toLinear(r, g, b); }

// Stronger contrast than on a plate: the pictures are small and must read at a glance.
const LinearRgb kGroundGreens[] = {rgb(160, 190, 150), rgb(140, 176, 132), rgb(176, 200, 160)};
const LinearRgb kFigureOranges[] = {rgb(200, 70, 40), rgb(215, 95, 50), rgb(185, 60, 35)};

// A small dotted plate: dots of the ground colours, and of the figure colours
// where `figure` holds.
void paintDottedDisc(Canvas& canvas, Point centre, double radius, const Region& figure, DotSizes sizes,
                     std::uint64_t seed) {
  Random random(seed);
  const auto allowed = [&](Point c, double r) { return distance(c, centre) + r <= radius; };
  for (const Dot& dot : packDots(canvas.width(), canvas.height(), allowed, sizes, random)) {
    const std::size_t pick = random.next() % 3;
    const LinearRgb colour = figure.contains(dot.centre) ? kFigureOranges[pick] : kGroundGreens[pick];
    canvas.paintDisc(dot.centre, dot.radius, colour);
  }
}

Region squareAt(Point c, double half) {
  return Region{{}, {{{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half},
                      {c.x - half, c.y + half}}}};
}

Region starAt(Point c, double outer, double inner) {
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    const double a = (90.0 + 36.0 * i) * std::numbers::pi / 180.0;
    const double r = i % 2 == 0 ? outer : inner;
    star.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
  }
  return Region{{}, {star}};
}

}  // namespace

QImage drawBanner() {
  constexpr int kWidth = 380, kHeight = 81;
  // The menu shows the banner stretched to 403 x 65 pixels at (32, 32), and
  // lays the maker's web domain, a dark green label without a background, over
  // its lower right corner: from 320 to 457 across and from 88 down. In the
  // banner's own pixels that corner starts 271 across and 69 down; it is kept
  // plain paper, so the label reads on a light ground.
  constexpr double kLabelLeft = 271, kLabelTop = 69;
  Canvas canvas(kWidth, kHeight, rgb(244, 240, 229));
  // A thin band of colour along the bottom edge, ending short of the label
  // with a slanted end.
  constexpr double kBandTop = kHeight - 5.0, kBandEnd = kLabelLeft - 14.0;
  Region band{{}, {{{0, kBandTop}, {kBandEnd, kBandTop}, {kBandEnd - 5.0, double(kHeight)}, {0, double(kHeight)}}}};
  canvas.paintRegion(band, rgb(60, 110, 100));

  const Point discCentre{44, 38};
  const auto boxes = layoutNumber(1, discCentre, 24, 40, 5.5, 0);
  paintDottedDisc(canvas, discCentre, 33, segmentRegion(segmentsOfDigit('8'), boxes.front()), {1.2, 2.6, 0.6},
                  0xba77e5u);

  // The name's round stroke ends reach halfStroke below the baseline; they
  // stay above the label's corner.
  const double capHeight = 50, halfStroke = 5.2;
  const double baseline = kLabelTop - halfStroke - 2.0;
  const Region word = wordRegion("Tintaro", 100, baseline, capHeight, halfStroke);
  canvas.paintRegion(word, rgb(38, 84, 78));
  return canvas.toArgbImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawProgramIcon() {
  Canvas canvas(48, 48);
  canvas.paintDisc({24, 24}, 23.5, rgb(244, 240, 229));
  Region tee;
  tee.strokes.push_back({{{12, 13}, {36, 13}}, 4.5});
  tee.strokes.push_back({{{24, 13}, {24, 37}}, 4.5});
  paintDottedDisc(canvas, {24, 24}, 22.0, tee, {0.9, 2.0, 0.45}, 0x1c0aaau);
  return canvas.toArgbImage();
}

QImage drawFullTestIcon() {
  Canvas canvas(40, 40);
  canvas.paintDisc({20, 20}, 19.5, rgb(244, 240, 229));
  const auto boxes = layoutNumber(2, {20, 20}, 9, 20, 2.8, 6);
  Region twelve = numberRegion("12", boxes);
  paintDottedDisc(canvas, {20, 20}, 18.5, twelve, {0.8, 1.7, 0.4}, 0xf0117e57u);
  return canvas.toArgbImage();
}

QImage drawShortTestIcon() {
  Canvas canvas(40, 40);
  canvas.paintDisc({20, 20}, 19.5, rgb(244, 240, 229));
  // Two forward chevrons: the quick tour.
  Region chevrons;
  chevrons.strokes.push_back({{{10, 11}, {18, 20}, {10, 29}}, 3.0});
  chevrons.strokes.push_back({{{20, 11}, {28, 20}, {20, 29}}, 3.0});
  paintDottedDisc(canvas, {20, 20}, 18.5, chevrons, {0.8, 1.7, 0.4}, 0x5407e5u);
  return canvas.toArgbImage();
}

QImage drawShapesTestIcon() {
  Canvas canvas(40, 40);
  canvas.paintRegion(squareAt({11, 12}, 7.5), rgb(200, 96, 64));
  canvas.paintDisc({28.5, 12}, 8.0, rgb(56, 110, 170));
  canvas.paintRegion(starAt({20, 28.5}, 10.5, 4.4), rgb(70, 140, 80));
  return canvas.toArgbImage();
}

}  // namespace tintaro::plategen
