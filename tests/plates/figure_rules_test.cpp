// The rules that decide whether a viewer sees a figure part, on made-up dots.

#include "figure_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintaro::platecheck {
namespace {

using colour::Lab;

// Dots around a colour: lightness alternating by +-jitter, so the lightness
// standard deviation is `jitter`.
std::vector<Lab> dotsAround(Lab centre, double jitter, int count = 40) {
  std::vector<Lab> dots;
  for (int i = 0; i < count; ++i) dots.push_back({centre.l + (i % 2 ? jitter : -jitter), centre.a, centre.b});
  return dots;
}

// A ground of two families far apart, as on a mottled plate.
std::vector<Lab> mottledDots(Lab first, Lab second) {
  auto dots = dotsAround(first, 2.0);
  const auto more = dotsAround(second, 2.0);
  dots.insert(dots.end(), more.begin(), more.end());
  return dots;
}

struct RuleCase {
  std::string name;
  bool meantSeen;
  std::vector<Lab> part;
  std::vector<Lab> ground;
  Outcome expected;
};

class FigureRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(FigureRuleTest, GivesTheExpectedOutcome) {
  const RuleCase& c = GetParam();
  const ViewerResult result = judgeViewer(c.meantSeen, c.part, groundStats(c.ground));
  EXPECT_EQ(result.outcome, c.expected) << "dE " << result.deltaE << " chroma " << result.chroma << " step "
                                        << result.lightnessStep << " spread " << result.ground.spread;
}

const Lab kGrey{60, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Rules, FigureRuleTest,
    testing::Values(
        RuleCase{"StrongFigureIsSeen", true, dotsAround({60, 30, 20}, 3), dotsAround(kGrey, 3), Outcome::StandsOut},
        RuleCase{"WeakFigureIsNotSeen", true, dotsAround({60, 6, 4}, 3), dotsAround(kGrey, 3), Outcome::Failed},
        // Far enough from the ground's mean, but no further than the ground's own dots.
        RuleCase{"FigureInsideAMottleIsNotSeen", true, dotsAround({60, -12, 0}, 2),
                 mottledDots({60, -50, 0}, {60, 70, 0}), Outcome::Failed},
        RuleCase{"MatchedFigureVanishes", false, dotsAround({61, 1, 0}, 3), dotsAround(kGrey, 3), Outcome::Vanishes},
        RuleCase{"LightnessStepGivesItAway", false, dotsAround({66, 0, 0}, 3), dotsAround(kGrey, 3),
                 Outcome::Failed},
        RuleCase{"HueStepGivesItAway", false, dotsAround({60, 8, 0}, 3), dotsAround(kGrey, 3), Outcome::Failed},
        RuleCase{"SmallShiftInAMottleIsMasked", false, mottledDots({60, -25, 10}, {60, 40, 10}),
                 mottledDots({60, -25, 0}, {60, 40, 0}), Outcome::Masked},
        RuleCase{"NoDotsIsAFailure", true, {}, dotsAround(kGrey, 3), Outcome::Failed}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tintaro::platecheck
