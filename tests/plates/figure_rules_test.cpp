// The rules that decide whether a viewer sees a figure part, on made-up dots:
// a ground field of known spread and figures moved from it by set amounts.

#include "plates/check/figure_check.h"

#include "plates/colour/ciede2000.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintaro::platecheck {
namespace {

using colour::Lab;

// Dots around a colour, their lightness stepping through `offsets` in turn.
std::vector<Lab> dotsAround(Lab centre, std::vector<double> offsets, int count = 40) {
  std::vector<Lab> dots;
  for (int i = 0; i < count; ++i)
    dots.push_back({centre.l + offsets[static_cast<std::size_t>(i) % offsets.size()], centre.a, centre.b});
  return dots;
}

// A ground of two families far apart in hue, as on a mottled plate.
std::vector<Lab> mottledDots(Lab first, Lab second) {
  auto dots = dotsAround(first, {-2, 2});
  const auto more = dotsAround(second, {-2, 2});
  dots.insert(dots.end(), more.begin(), more.end());
  return dots;
}

const Lab kGrey{60, 0, 0};
// Lightness steps that give a median spread of about 6 CIEDE2000 around grey.
const std::vector<double> kVaried{-9, -5, 5, 9};
// Steps of a fifth of that: a quiet ground.
const std::vector<double> kQuiet{-1.8, -1, 1, 1.8};

struct RuleCase {
  std::string name;
  bool meantSeen;
  std::vector<Lab> ground;
  double shift;        // how far the figure's mean lies from the ground's mean ...
  bool shiftIsSpread;  // ... in multiples of the ground's spread, or in CIEDE2000
  Outcome expected;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// The ground's dots moved along b* so that their mean lies `distance`
// (CIEDE2000) from the ground's mean: a figure drawn in the ground's own
// colours, only shifted.
std::vector<Lab> shiftedFigure(const std::vector<Lab>& ground, const GroundStats& stats, double distance) {
  double low = 0.0, high = 100.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = (low + high) / 2.0;
    const Lab moved{stats.mean.l, stats.mean.a, stats.mean.b + mid};
    (colour::deltaE2000(moved, stats.mean) < distance ? low : high) = mid;
  }
  std::vector<Lab> figure;
  for (const Lab& dot : ground) figure.push_back({dot.l, dot.a, dot.b + high});
  return figure;
}

class FigureRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(FigureRuleTest, GivesTheExpectedOutcome) {
  const RuleCase& c = GetParam();
  const GroundStats stats = groundStats(c.ground);
  const double distance = c.shiftIsSpread ? c.shift * stats.spread : c.shift;
  const ViewerResult result = judgeViewer(c.meantSeen, shiftedFigure(c.ground, stats, distance), stats);
  EXPECT_EQ(result.outcome, c.expected) << "signal " << result.signal << ", spread " << result.spread << ", ratio "
                                        << result.ratio;
  EXPECT_NEAR(result.signal, distance, 0.01);
  // The margin reads as the outcome does: positive exactly when the part passes.
  EXPECT_EQ(result.margin >= 0.0, result.passed()) << "margin " << result.margin;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FigureRuleTest,
    testing::Values(
        RuleCase{"GroundColoursAreHidden", false, dotsAround(kGrey, kVaried), 0.0, true, Outcome::Hidden},
        RuleCase{"WithinTheSpreadIsHidden", false, dotsAround(kGrey, kVaried), 0.9, true, Outcome::Hidden},
        RuleCase{"BetweenIsNotHidden", false, dotsAround(kGrey, kVaried), 1.3, true, Outcome::Failed},
        RuleCase{"BetweenIsNotSeen", true, dotsAround(kGrey, kVaried), 1.3, true, Outcome::Failed},
        RuleCase{"TwiceTheSpreadIsSeen", true, dotsAround(kGrey, kVaried), 2.0, true, Outcome::Seen},
        RuleCase{"TwiceTheSpreadIsNotHidden", false, dotsAround(kGrey, kVaried), 2.0, true, Outcome::Failed},
        // On a quiet ground the floors decide: twice a small spread is still
        // too faint to read, and a trace below the hidden floor stays hidden.
        RuleCase{"FaintFigureOnQuietGroundIsNotSeen", true, dotsAround(kGrey, kQuiet), 2.0, true, Outcome::Failed},
        RuleCase{"TraceOnQuietGroundIsHidden", false, dotsAround(kGrey, kQuiet), kHiddenFloor - 0.2, false,
                 Outcome::Hidden},
        RuleCase{"StrongFigureOnQuietGroundIsSeen", true, dotsAround(kGrey, kQuiet), 25.0, false, Outcome::Seen},
        // A wide mottle covers a shift that would stand out on an even ground.
        RuleCase{"ShiftInsideAMottleIsHidden", false, mottledDots({60, -30, 10}, {60, 30, 10}), 8.0, false,
                 Outcome::Hidden},
        RuleCase{"SameShiftOnAnEvenGroundIsNotHidden", false, dotsAround(kGrey, kQuiet), 8.0, false,
                 Outcome::Failed}),
    [](const auto& info) { return info.param.name; });

TEST(FigureRule, MarginIsTheShareOfTheLimitLeftOver) {
  const auto ground = dotsAround(kGrey, kVaried);
  const GroundStats stats = groundStats(ground);
  const ViewerResult hidden = judgeViewer(false, shiftedFigure(ground, stats, 0.25 * stats.spread), stats);
  EXPECT_NEAR(hidden.margin, 0.75, 0.01);
  const double seenAt = 1.5 * seenLimit(stats.spread);
  const ViewerResult seen = judgeViewer(true, shiftedFigure(ground, stats, seenAt), stats);
  EXPECT_NEAR(seen.margin, 0.5, 0.01);
}

TEST(FigureRule, SpreadIsTheMedianDistanceOfGroundDots) {
  // Distances 1, 2, 3, 4 and 50 (one stray dot) from the mean: the stray dot
  // must not widen the spread as a mean or a high percentile would.
  const Lab centre{50, 0, 0};
  std::vector<Lab> dots;
  for (double step : {1.0, 2.0, 3.0, 4.0, 50.0}) {
    dots.push_back({centre.l, centre.a, centre.b + step});
    dots.push_back({centre.l, centre.a, centre.b - step});
  }
  const GroundStats stats = groundStats(dots);
  const double third = colour::deltaE2000({50, 0, 3}, centre);
  EXPECT_NEAR(stats.spread, third, 1e-9);
}

TEST(FigureRule, PartWithoutDotsFails) {
  const ViewerResult result = judgeViewer(true, {}, groundStats(dotsAround(kGrey, kVaried)));
  EXPECT_FALSE(result.passed());
  EXPECT_LT(result.margin, 0.0);
}

}  // namespace
}  // namespace tintaro::platecheck
