/*
 * Tests the short test's paging logic with no window. start, next and previous move currentStep
 * between 1 and 8. Each turn returns a PageTurn whose optional flags name only the buttons that
 * change. Buttons replays those turns as the window would, so the tests can compare the resulting
 * button state with the viewer's own answers. step(n) has content only for 1 to 8 and returns null
 * otherwise.
 */
#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "app/logic/short_test_viewer.h"

using tintaro::PageTurn;
using tintaro::ShortTestViewer;

namespace {

// The buttons as the window keeps them: a turn only switches what it names.
struct Buttons {
  // These starting values match the window at step 1: previous off, next on.
  bool previousEnabled = false;  // as defined on the window
  bool nextEnabled = true;
  void apply(const PageTurn& turn) {
    // An empty optional leaves that button as it was.
    if (turn.previousEnabled) previousEnabled = *turn.previousEnabled;
    if (turn.nextEnabled) nextEnabled = *turn.nextEnabled;
  }
};

int plateNumberOf(const ShortTestViewer& viewer) {
  // plateIndex is zero-based, so one is added to give the plate number.
  return ShortTestViewer::step(viewer.currentStep())->plateIndex + 1;
}

}  // namespace

TEST(ShortTestViewer, PagingForwardVisitsTheTourInOrder) {
  ShortTestViewer viewer;
  viewer.start();
  Buttons buttons;
  std::vector<int> plates{plateNumberOf(viewer)};
  EXPECT_EQ(viewer.caption(), QStringLiteral("Tes Singkat Buta Warna - 1 of 8 plates"));
  for (int expectedStep = 2; expectedStep <= 8; ++expectedStep) {
    const PageTurn turn = viewer.next();
    buttons.apply(turn);
    EXPECT_TRUE(turn.stepChanged);
    EXPECT_EQ(viewer.currentStep(), expectedStep);
    EXPECT_EQ(viewer.caption(), QStringLiteral("Tes Singkat Buta Warna - %1 of 8 plates").arg(expectedStep));
    EXPECT_TRUE(buttons.previousEnabled);
    EXPECT_EQ(buttons.nextEnabled, expectedStep < 8);
    plates.push_back(plateNumberOf(viewer));
  }
  // Eight plates in tour order, not in plate-number order.
  EXPECT_EQ(plates, (std::vector<int>{1, 6, 2, 14, 22, 35, 32, 38}));
}

TEST(ShortTestViewer, PagingBackFromTheEndReenablesNextAndDisablesPreviousAtStepOne) {
  ShortTestViewer viewer;
  viewer.start();
  Buttons buttons;
  for (int i = 0; i < 7; ++i) buttons.apply(viewer.next());
  ASSERT_FALSE(buttons.nextEnabled);

  for (int expectedStep = 7; expectedStep >= 1; --expectedStep) {
    buttons.apply(viewer.previous());
    EXPECT_EQ(viewer.currentStep(), expectedStep);
    EXPECT_TRUE(buttons.nextEnabled);
    EXPECT_EQ(buttons.previousEnabled, expectedStep > 1);
    // The state built up by replaying turns must agree with what the viewer reports directly.
    EXPECT_EQ(buttons.previousEnabled, viewer.previousEnabled());
    EXPECT_EQ(buttons.nextEnabled, viewer.nextEnabled());
  }
}

TEST(ShortTestViewer, TurningPastEitherEndChangesNothing) {
  ShortTestViewer viewer;
  viewer.start();
  PageTurn turn = viewer.previous();
  EXPECT_FALSE(turn.stepChanged);
  // At either end the turn names no button at all, so applying it would leave both buttons
  // untouched.
  EXPECT_FALSE(turn.previousEnabled || turn.nextEnabled);
  EXPECT_EQ(viewer.currentStep(), 1);

  for (int i = 0; i < 7; ++i) viewer.next();
  turn = viewer.next();
  EXPECT_FALSE(turn.stepChanged);
  EXPECT_FALSE(turn.previousEnabled || turn.nextEnabled);
  EXPECT_EQ(viewer.currentStep(), 8);
}

TEST(ShortTestViewer, StartGoesBackToStepOne) {
  ShortTestViewer viewer;
  // Four turns put the viewer past step 1, so start has a step to undo.
  for (int i = 0; i < 4; ++i) viewer.next();
  viewer.start();
  EXPECT_EQ(viewer.currentStep(), 1);
  EXPECT_FALSE(viewer.previousEnabled());
  EXPECT_TRUE(viewer.nextEnabled());
}

TEST(ShortTestViewer, OnlyStepsOneToEightHaveContent) {
  // 0, 9 and -1 fall outside 1 to 8, so each gives null.
  for (std::int16_t number : {std::int16_t(0), std::int16_t(9), std::int16_t(-1)})
    EXPECT_EQ(ShortTestViewer::step(number), nullptr) << number;
  for (std::int16_t number = 1; number <= 8; ++number) {
    const auto* step = ShortTestViewer::step(number);
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->indonesian.isEmpty());
    EXPECT_FALSE(step->english.isEmpty());
  }
}
