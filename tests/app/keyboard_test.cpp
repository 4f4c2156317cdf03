// Every window with the keyboard alone: where the focus starts and where Tab takes it,
// Space and Enter on the skinned buttons, and Escape as the window's "Keluar".

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <vector>

#include "app/logic/full_test_verdict.h"
#include "tests/app/app_driver.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"

using app_test::AppDriver;

namespace {

// The name of the control that has the focus in the window ("" when none has).
QString focusedControl(AppDriver& d, const QString& windowName) {
  forms::Window& w = d.window(windowName);
  QWidget* focus = w.widget()->focusWidget();
  if (!focus) return {};
  for (forms::Control* c : w.controls())
    if (c->widget() == focus) return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
  return QStringLiteral("(a widget of no control)");
}

// A key pressed and released on what has the focus in the window, as a user types it.
void pressKey(AppDriver& d, const QString& windowName, Qt::Key key) {
  QWidget* top = d.window(windowName).widget();
  QWidget* target = top->focusWidget() ? top->focusWidget() : top;
  QTest::keyClick(target, key);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Presses Tab until `control` has the focus; false when Tab never reaches it.
bool tabTo(AppDriver& d, const QString& windowName, const QString& control) {
  for (int presses = 0; presses < 12; ++presses) {
    if (focusedControl(d, windowName) == control) return true;
    pressKey(d, windowName, Qt::Key_Tab);
  }
  return false;
}

int fullTestPlate(AppDriver& d) { return d.app().fullTest().session().plateNumber(); }

// Ways to bring a window up.
void openNothing(AppDriver&) {}
void openFullTest(AppDriver& d) { d.click("Form1", "TombolTarvex1"); }
void openShortTest(AppDriver& d) { d.click("Form1", "TombolTarvex3"); }
void openShapesTest(AppDriver& d) { d.click("Form1", "TombolTarvex4"); }
void openAbout(AppDriver& d) { d.click("Form1", "TombolTarvex5"); }
void openTestimonials(AppDriver& d) { d.click("Form1", "TombolTarvex6"); }
void openResult(AppDriver& d) {
  d.click("Form1", "TombolTarvex1");
  d.app().result().present(tintaro::FullTestVerdict::Normal,
                           {tintaro::DeficiencyType::None, tintaro::DeficiencySeverity::NotTold});
  d.window("Form2").unload();  // as the full test leaves when it gives its verdict
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
void openFullTestPathQuestion(AppDriver& d) {
  openFullTest(d);
  for (int plate = 1; plate <= 25; ++plate) d.click("Form2", "TombolTarvex1");
}
void openShapesTestObjectChoice(AppDriver& d) {
  openShapesTest(d);
  for (int picture = 1; picture <= 3; ++picture) d.click("Form4", "TombolTarvex1");
  // The mouse left the focus on "Lanjut"; the walk starts at the answers.
  d.window("Form4").control("Option1").widget()->setFocus(Qt::TabFocusReason);
}

struct TabOrderCase {
  const char* name;
  const char* window;
  void (*open)(AppDriver&);
  std::vector<const char*> order;  // the first has the focus when the window opens
};
void PrintTo(const TabOrderCase& c, std::ostream* out) { *out << c.name; }

class TabOrder : public testing::TestWithParam<TabOrderCase> {};

TEST_P(TabOrder, FocusStartsOnTheFirstAnswerAndTabGoesRoundInReadingOrder) {
  const TabOrderCase& c = GetParam();
  AppDriver d;
  c.open(d);
  const QString window = QString::fromLatin1(c.window);
  const int stops = int(c.order.size());
  ASSERT_EQ(focusedControl(d, window), c.order[0]) << "when it opens";
  for (int n = 1; n <= stops; ++n) {
    pressKey(d, window, Qt::Key_Tab);
    ASSERT_EQ(focusedControl(d, window), c.order[std::size_t(n % stops)]) << "after Tab number " << n;
  }
  pressKey(d, window, Qt::Key_Backtab);
  EXPECT_EQ(focusedControl(d, window), c.order.back()) << "Shift+Tab from the first";
  EXPECT_EQ(d.visibleWindows(), QStringList({window}));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabOrder,
    testing::Values(
        TabOrderCase{"Menu", "Form1", openNothing,
                     {"TombolTarvex1", "TombolTarvex3", "TombolTarvex4", "TombolTarvex6", "TombolTarvex5", "TombolTarvex2"}},
        TabOrderCase{"FullTestNumber", "Form2", openFullTest, {"jwb", "TombolTarvex1", "TombolTarvex4"}},
        TabOrderCase{"FullTestPath", "Form2", openFullTestPathQuestion, {"TombolTarvex2", "TombolTarvex3", "TombolTarvex4"}},
        TabOrderCase{"ShapesTestTicks", "Form4", openShapesTest,
                     {"Check1", "Check2", "Check3", "Check4", "TombolTarvex1", "TombolTarvex2"}},
        TabOrderCase{"ShapesTestObjects", "Form4", openShapesTestObjectChoice,
                     {"Option1", "TombolTarvex1", "TombolTarvex2"}},
        TabOrderCase{"About", "Form5", openAbout, {"TombolTarvex2"}},
        TabOrderCase{"ShortTest", "Form6", openShortTest, {"TombolTarvex2", "TombolTarvex3"}},
        TabOrderCase{"Testimonials", "Form7", openTestimonials, {"TombolTarvex2"}},
        TabOrderCase{"Result", "Form8", openResult, {"Text1", "TombolTarvex3", "TombolTarvex2"}}),
    [](const testing::TestParamInfo<TabOrderCase>& info) { return std::string(info.param.name); });

// The object choice is one group: Tab stops at it once, the arrow keys move in it and
// Space picks.
TEST(TabOrderInTheObjectChoice, ArrowKeysMoveBetweenTheObjects) {
  AppDriver d;
  openShapesTestObjectChoice(d);
  pressKey(d, "Form4", Qt::Key_Down);
  EXPECT_EQ(focusedControl(d, "Form4"), "Option2");
  pressKey(d, "Form4", Qt::Key_Down);
  EXPECT_EQ(focusedControl(d, "Form4"), "Option3");
  pressKey(d, "Form4", Qt::Key_Space);
  EXPECT_TRUE(d.window("Form4").optionButton("Option3").value());
}

// Space and Enter both press a skinned button; the buttons themselves raise Click only
// for the mouse.
class PressKey : public testing::TestWithParam<Qt::Key> {};

TEST_P(PressKey, TheFullTestIsOpenedAnsweredAndLeftWithTheKeyboardAlone) {
  const Qt::Key key = GetParam();
  AppDriver d;
  pressKey(d, "Form1", key);  // the focus starts on the full test
  ASSERT_EQ(d.visibleWindows(), QStringList({"Form2"}));

  QTest::keyClicks(d.window("Form2").widget()->focusWidget(), "12");
  pressKey(d, "Form2", Qt::Key_Tab);
  ASSERT_EQ(focusedControl(d, "Form2"), "TombolTarvex1");
  pressKey(d, "Form2", key);  // "Cek"
  EXPECT_EQ(fullTestPlate(d), 2) << "one press, one plate";
  EXPECT_EQ(d.app().fullTest().session().correctCount(), 0) << "plate 1 is not scored";
  EXPECT_EQ(focusedControl(d, "Form2"), "jwb") << "the next number can be typed at once";

  pressKey(d, "Form2", Qt::Key_Backtab);
  ASSERT_EQ(focusedControl(d, "Form2"), "TombolTarvex4");
  pressKey(d, "Form2", key);  // "Keluar"
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded("Form2"));
  EXPECT_EQ(d.endRequests, 0);
}

TEST_P(PressKey, OnTheMenusKeluarEndsTheProgram) {
  AppDriver d;
  d.window("Form1").control("TombolTarvex2").widget()->setFocus(Qt::TabFocusReason);
  pressKey(d, "Form1", GetParam());
  EXPECT_EQ(d.endRequests, 1);
}

namespace {
bool drawnPressed(AppDriver& d, const char* window, const char* button) {
  return d.window(window).userControl(button).as<tombol_tarvex::TombolTarvex>()->state().isDown;
}
}  // namespace

// Each key press below opens or leaves a window; no button may stay drawn pressed,
// neither the one pressed nor the menu's when the menu comes back.
TEST_P(PressKey, LeavesNoButtonDrawnPressed) {
  const Qt::Key key = GetParam();
  AppDriver d;
  pressKey(d, "Form1", key);
  ASSERT_EQ(d.visibleWindows(), QStringList({"Form2"}));
  EXPECT_FALSE(drawnPressed(d, "Form1", "TombolTarvex1")) << "the menu's full test button";

  QTest::keyClicks(d.window("Form2").widget()->focusWidget(), "12");
  ASSERT_TRUE(tabTo(d, "Form2", "TombolTarvex1"));
  pressKey(d, "Form2", key);
  EXPECT_FALSE(drawnPressed(d, "Form2", "TombolTarvex1")) << "Cek";

  ASSERT_TRUE(tabTo(d, "Form2", "TombolTarvex4"));
  pressKey(d, "Form2", key);
  ASSERT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(drawnPressed(d, "Form1", "TombolTarvex1")) << "the menu's button after coming back";
}

TEST_P(PressKey, LeavesYaReleasedOnThePathPlates) {
  AppDriver d;
  openFullTestPathQuestion(d);
  for (int plate = 26; plate <= 30; ++plate) {
    ASSERT_TRUE(tabTo(d, "Form2", "TombolTarvex2"));
    pressKey(d, "Form2", GetParam());
    ASSERT_EQ(fullTestPlate(d), plate + 1);
    EXPECT_FALSE(drawnPressed(d, "Form2", "TombolTarvex2")) << "after plate " << plate;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PressKey, testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter),
                         [](const testing::TestParamInfo<Qt::Key>& info) {
                           return std::string(info.param == Qt::Key_Space ? "Space"
                                              : info.param == Qt::Key_Return ? "Return" : "KeypadEnter");
                         });

TEST(PressKeyOnlyOnce, OtherKeysOnAButtonPressNothing) {
  AppDriver d;
  openFullTest(d);
  d.window("Form2").control("TombolTarvex1").widget()->setFocus(Qt::TabFocusReason);
  for (Qt::Key key : {Qt::Key_A, Qt::Key_5, Qt::Key_Down, Qt::Key_Backspace}) pressKey(d, "Form2", key);
  EXPECT_EQ(fullTestPlate(d), 1);
}

// The mouse holds the button while Space goes down and up: the mouse's release brings
// the one Click.
TEST(PressKeyOnlyOnce, SpaceWhileTheMouseHoldsTheButtonLeavesTheClickToTheMouse) {
  AppDriver d;
  openFullTest(d);
  forms::Window& w = d.window("Form2");
  QWidget* cek = w.control("TombolTarvex1").widget();
  const QPoint at = cek->mapTo(w.widget(), cek->rect().center());
  QTest::mousePress(w.widget()->windowHandle(), Qt::LeftButton, {}, at);
  ASSERT_EQ(w.widget()->focusWidget(), cek);
  QTest::keyClick(cek, Qt::Key_Space);
  EXPECT_EQ(fullTestPlate(d), 1);
  QTest::mouseRelease(w.widget()->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(fullTestPlate(d), 2);
}

// Enter in the answer box confirms plate 25 and puts the focus on "Ya"; the release of
// that Enter there is not a press of "Ya".
TEST(PressKeyOnlyOnce, EnterConfirmingTheLastNumberIsNotTakenAsYa) {
  AppDriver d;
  openFullTest(d);
  QWidget* top = d.window("Form2").widget();
  for (int plate = 1; plate <= 25; ++plate) {
    ASSERT_EQ(focusedControl(d, "Form2"), "jwb") << plate;
    QTest::keyClicks(top->focusWidget(), "0");
    QTest::keyPress(top->focusWidget(), Qt::Key_Return);
    QTest::keyRelease(top->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(fullTestPlate(d), plate + 1);
  }
  EXPECT_EQ(focusedControl(d, "Form2"), "TombolTarvex2");
  pressKey(d, "Form2", Qt::Key_Space);
  EXPECT_EQ(fullTestPlate(d), 27);
}

// The shapes test from the menu to its verdict: ticks with Space, the object chosen
// with Space, "Lanjut" pressed with Enter; the verdict's message box and the way back
// to the menu come from a key, as they do from a click.
TEST(ShapesTestKeys, RunsToItsVerdictWithTheKeyboardAlone) {
  AppDriver d;
  ASSERT_TRUE(tabTo(d, "Form1", "TombolTarvex4"));
  pressKey(d, "Form1", Qt::Key_Space);
  ASSERT_EQ(d.visibleWindows(), QStringList({"Form4"}));
  const std::vector<std::vector<const char*>> ticks = {{"Check1", "Check3", "Check4"}, {"Check1", "Check3"}, {"Check1", "Check3"}};
  for (const auto& picture : ticks) {
    for (const char* box : picture) {
      ASSERT_TRUE(tabTo(d, "Form4", box));
      pressKey(d, "Form4", Qt::Key_Space);
    }
    ASSERT_TRUE(tabTo(d, "Form4", "TombolTarvex1"));
    pressKey(d, "Form4", Qt::Key_Return);
  }
  ASSERT_TRUE(tabTo(d, "Form4", "Option1"));
  pressKey(d, "Form4", Qt::Key_Space);
  ASSERT_TRUE(tabTo(d, "Form4", "TombolTarvex1"));
  pressKey(d, "Form4", Qt::Key_Return);
  EXPECT_EQ(d.messages, QStringList({QStringLiteral("Anda tidak menderita buta warna!")}));
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded("Form4"));
}

// Paging to either end switches the pressed button off; the focus goes to the other
// one, so the keyboard can page back.
TEST(ShortTestKeys, PagingToTheEndsKeepsTheFocusOnAPagingButton) {
  AppDriver d;
  openShortTest(d);
  const auto& viewer = d.app().shortTest().viewer();
  for (int step = 2; step <= 8; ++step) {
    pressKey(d, "Form6", Qt::Key_Space);
    ASSERT_EQ(viewer.currentStep(), step);
  }
  EXPECT_EQ(focusedControl(d, "Form6"), "TombolTarvex1");
  for (int step = 7; step >= 1; --step) {
    pressKey(d, "Form6", Qt::Key_Space);
    ASSERT_EQ(viewer.currentStep(), step);
  }
  EXPECT_EQ(focusedControl(d, "Form6"), "TombolTarvex2");
}

struct EscapeCase {
  const char* name;
  const char* window;
  void (*open)(AppDriver&);
};
void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeKey : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeKey, ActsAsTheWindowsKeluar) {
  const EscapeCase& c = GetParam();
  AppDriver d;
  c.open(d);
  ASSERT_EQ(d.visibleWindows(), QStringList({c.window}));
  pressKey(d, c.window, Qt::Key_Escape);
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded(c.window));
  EXPECT_EQ(d.endRequests, 0);
  EXPECT_TRUE(d.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, EscapeKey,
                         testing::Values(EscapeCase{"FullTest", "Form2", openFullTest},
                                         EscapeCase{"FullTestPath", "Form2", openFullTestPathQuestion},
                                         EscapeCase{"ShapesTest", "Form4", openShapesTest},
                                         EscapeCase{"About", "Form5", openAbout},
                                         EscapeCase{"ShortTest", "Form6", openShortTest},
                                         EscapeCase{"Testimonials", "Form7", openTestimonials},
                                         EscapeCase{"Result", "Form8", openResult}),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(EscapeKeyOnTheMenu, DoesNothing) {
  AppDriver d;
  pressKey(d, "Form1", Qt::Key_Escape);
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_EQ(d.endRequests, 0);
}

}  // namespace

namespace {
// A point of the widget that none of its children cover.
QPoint backgroundPoint(const QWidget& widget) {
  for (int y = 2; y < widget.height(); y += 3)
    for (int x = 2; x < widget.width(); x += 3)
      if (!widget.childAt(x, y)) return {x, y};
  return {-1, -1};
}
}  // namespace

struct BackgroundCase {
  const char* name;
  const char* window;
  void (*open)(AppDriver&);
  const char* focused;
};
void PrintTo(const BackgroundCase& c, std::ostream* out) { *out << c.name; }

class ClickOnTheBackground : public testing::TestWithParam<BackgroundCase> {};

// The header frame holds every control and shows no focus: a click on it must not
// take the focus away from the control that shows it.
TEST_P(ClickOnTheBackground, LeavesTheFocusWhereItWas) {
  const BackgroundCase& c = GetParam();
  AppDriver d;
  c.open(d);
  ASSERT_EQ(focusedControl(d, c.window), c.focused);
  forms::Window& w = d.window(c.window);
  QWidget* frame = w.control("XPFrame1").widget();
  const QPoint at = backgroundPoint(*frame);
  ASSERT_GE(at.x(), 0) << "the frame shows no background";
  QTest::mouseClick(w.widget()->windowHandle(), Qt::LeftButton, {}, frame->mapTo(w.widget(), at));
  EXPECT_EQ(focusedControl(d, c.window), c.focused);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickOnTheBackground,
                         testing::Values(BackgroundCase{"Menu", "Form1", openNothing, "TombolTarvex1"},
                                         BackgroundCase{"FullTest", "Form2", openFullTest, "jwb"},
                                         BackgroundCase{"Result", "Form8", openResult, "Text1"}),
                         [](const testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });
