/*
 * Checks the shape test's scoring logic with no window involved. Parameterised tables first check
 * the pure classification of one picture's four ticks and of the picture-4 object choice. Whole
 * sessions then score three tick answers, advancing after each, score the object choice, and read
 * the two counters and the verdict. Each case's PrintTo makes a failing parameter readable in
 * gtest's messages. The last tests cover the verdict texts, reset, and the step stopping at the
 * last picture.
 */
#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <optional>

#include "app/logic/shape_test_session.h"
#include "tests/app/logic_printers.h"
#include "tests/support/case_name.h"

using tintaro::ShapeAnswer;
using tintaro::ShapeTestSession;
using tintaro::ShapeTicks;
using tintaro::ShapeVerdict;

// Ticks in the order Kotak, Segitiga, Lingkaran, Bintang.
constexpr ShapeTicks kSquareCircleStar{1, 0, 1, 1};
constexpr ShapeTicks kSquareCircle{1, 0, 1, 0};
constexpr ShapeTicks kSquareOnly{1, 0, 0, 0};
constexpr ShapeTicks kCircleOnly{0, 0, 1, 0};
// An empty answer; every picture in the tables below counts it as careless.
constexpr ShapeTicks kNothing{0, 0, 0, 0};
constexpr ShapeTicks kAll{1, 1, 1, 1};

// pictureStep is zero-based, so 0 is the first picture; PrintTo adds one when printing it.
struct TickCase {
  int pictureStep;
  ShapeTicks ticks;
  ShapeAnswer answer;
};

void PrintTo(const TickCase& c, std::ostream* os) {
  *os << "picture " << c.pictureStep + 1 << ' ' << testing::PrintToString(c.ticks) << ' '
      << testing::PrintToString(c.answer);
}

class ShapeTickPatterns : public testing::TestWithParam<TickCase> {};

TEST_P(ShapeTickPatterns, Classify) {
  const TickCase& c = GetParam();
  // The cast matches the std::int16_t picture step that classifyShapeTicks takes.
  EXPECT_EQ(tintaro::classifyShapeTicks(std::int16_t(c.pictureStep), c.ticks), c.answer);
}

// Picture 2 (step 1) has square plus circle as normal and square only as colour-blind; picture 3
// (step 2) has the same normal answer but circle only as colour-blind. Any other pattern is
// careless.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ShapeTickPatterns,
    testing::Values(
        // picture 1 has no colour-blind pattern: everything but the normal one is careless
        TickCase{0, kSquareCircleStar, ShapeAnswer::Normal}, TickCase{0, kSquareCircle, ShapeAnswer::Careless},
        TickCase{0, kSquareOnly, ShapeAnswer::Careless}, TickCase{0, kNothing, ShapeAnswer::Careless},
        TickCase{0, kAll, ShapeAnswer::Careless},
        TickCase{1, kSquareCircle, ShapeAnswer::Normal}, TickCase{1, kSquareOnly, ShapeAnswer::ColourBlind},
        TickCase{1, kCircleOnly, ShapeAnswer::Careless}, TickCase{1, kSquareCircleStar, ShapeAnswer::Careless},
        TickCase{1, kNothing, ShapeAnswer::Careless},
        TickCase{2, kSquareCircle, ShapeAnswer::Normal}, TickCase{2, kCircleOnly, ShapeAnswer::ColourBlind},
        TickCase{2, kSquareOnly, ShapeAnswer::Careless}, TickCase{2, ShapeTicks{0, 1, 1, 0}, ShapeAnswer::Careless},
        // a box that is neither 0 nor 1 (greyed) matches no pattern
        TickCase{1, ShapeTicks{2, 0, 1, 0}, ShapeAnswer::Careless},
        TickCase{2, ShapeTicks{0, 0, 1, 2}, ShapeAnswer::Careless}),
                         test_support::PrintedName());

TEST(ShapeObjectChoice, OnlyTheShipIsNormal) {
  // Only two inputs exist, and neither is ever careless: the ship is normal and anything else,
  // including no choice, is colour-blind.
  EXPECT_EQ(tintaro::classifyObjectChoice(true), ShapeAnswer::Normal);
  EXPECT_EQ(tintaro::classifyObjectChoice(false), ShapeAnswer::ColourBlind);
}

// Whole runs: three tick answers and whether the ship was chosen for picture 4
// ("no choice at all" is also not the ship).
struct RunCase {
  // The answers for pictures 1 to 3, in order.
  std::array<ShapeTicks, 3> ticks;
  bool shipChosen;
  // The expected counters once all four answers are scored.
  int colourBlindCount;
  int carelessCount;
  ShapeVerdict verdict;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  for (const ShapeTicks& t : c.ticks) *os << testing::PrintToString(t) << " / ";
  *os << (c.shipChosen ? "ship " : "no ship ") << testing::PrintToString(c.verdict);
}

class ShapeTestRun : public testing::TestWithParam<RunCase> {};

TEST_P(ShapeTestRun, CountsAndVerdict) {
  const RunCase& c = GetParam();
  ShapeTestSession session;
  // Puts the session on the first picture with both counters at zero, as
  // ResetClearsStepAndBothCounters checks.
  session.reset();
  for (const ShapeTicks& ticks : c.ticks) {
    // Steps 0 to 2 take ticks; after the third advance the step is 3, the picture that takes the
    // object choice instead.
    EXPECT_FALSE(session.onLastPicture());
    session.scoreTicks(ticks);
    session.advance();
  }
  ASSERT_TRUE(session.onLastPicture());
  session.scoreObjectChoice(c.shipChosen);
  EXPECT_EQ(session.colourBlindCount(), c.colourBlindCount);
  EXPECT_EQ(session.carelessCount(), c.carelessCount);
  EXPECT_EQ(session.verdict(), c.verdict);
}

// Worked cases: all ticks normal with no ship gives colour-blind 1 and still Normal, so one such
// answer is not enough. Square-only then circle-only with the ship gives 2, which is ColourBlind.
// A missing star on picture 1 adds careless 1, and that verdict wins even over 3 colour-blind
// answers.
INSTANTIATE_TEST_SUITE_P(
    Runs, ShapeTestRun,
    testing::Values(
        RunCase{{kSquareCircleStar, kSquareCircle, kSquareCircle}, true, 0, 0, ShapeVerdict::Normal},
        RunCase{{kSquareCircleStar, kSquareCircle, kSquareCircle}, false, 1, 0, ShapeVerdict::Normal},
        RunCase{{kSquareCircleStar, kSquareOnly, kCircleOnly}, true, 2, 0, ShapeVerdict::ColourBlind},
        RunCase{{kSquareCircleStar, kSquareOnly, kSquareCircle}, false, 2, 0, ShapeVerdict::ColourBlind},
        RunCase{{kSquareCircleStar, kSquareOnly, kCircleOnly}, false, 3, 0, ShapeVerdict::ColourBlind},
        // careless beats colour-blind
        RunCase{{kSquareCircle, kSquareOnly, kCircleOnly}, false, 3, 1, ShapeVerdict::Careless},
        RunCase{{kSquareCircleStar, kSquareCircle, kNothing}, true, 0, 1, ShapeVerdict::Careless}),
                         test_support::PrintedName());

TEST(ShapeTestSession, VerdictMessages) {
  // The texts are compared exactly, including the \r\n line break in the careless message.
  EXPECT_EQ(ShapeTestSession::verdictMessage(ShapeVerdict::Careless),
            QStringLiteral("Anda mengerjakan tes ini dengan asal-asalan\r\nHasil Tidak dapat diberikan"));
  EXPECT_EQ(ShapeTestSession::verdictMessage(ShapeVerdict::ColourBlind), QStringLiteral("Anda Buta Warna!"));
  EXPECT_EQ(ShapeTestSession::verdictMessage(ShapeVerdict::Normal),
            QStringLiteral("Anda tidak menderita buta warna!"));
}

TEST(ShapeTestSession, ResetClearsStepAndBothCounters) {
  ShapeTestSession session;
  // One careless and one colour-blind answer, two steps in, so reset has to clear the step and
  // both counters.
  session.scoreTicks(kNothing);  // careless
  session.advance();
  session.scoreTicks(kSquareOnly);  // colour-blind
  session.advance();
  session.reset();
  EXPECT_EQ(session.pictureStep(), 0);
  EXPECT_EQ(session.colourBlindCount(), 0);
  EXPECT_EQ(session.carelessCount(), 0);
  EXPECT_EQ(session.verdict(), ShapeVerdict::Normal);
}

TEST(ShapeTestSession, StepStopsAtTheLastPicture) {
  ShapeTestSession session;
  // Ten advances from step 0 still stop at step 3.
  for (int i = 0; i < 10; ++i) session.advance();
  EXPECT_EQ(session.pictureStep(), 3);
  // captionForPicture takes the one-based picture number, so 4 names the last picture.
  EXPECT_EQ(ShapeTestSession::captionForPicture(4),
            QStringLiteral("Tes Buta Warna dengan Bangun Dua Dimensi - 4 of 4 Pictures"));
}
