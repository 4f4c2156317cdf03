// Moving between the menu and the other windows with the real buttons.

#include <gtest/gtest.h>

#include <QWidget>

#include "app/logic/maker_texts.h"
#include "tests/app/app_driver.h"
#include "tests/support/case_name.h"

using app_test::AppDriver;

namespace {

// The menu as a definition: every control's position, caption, state and setting.
QString menuSnapshot(AppDriver& d) {
  // Serialising the whole current definition lets a single string comparison catch a change to any
  // control on the menu.
  return forms::writeWindowDefinition(d.window("Form1").currentDefinition());
}

}  // namespace

// A window reached from the menu: the menu button that opens it, the window's name, and that
// window's own exit button, which is not named alike on every window.
struct ExitCase {
  const char* menuButton;
  const char* window;
  const char* exitButton;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.window << " from " << c.menuButton; }

class ExitToMenu : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitToMenu, KeluarShowsTheUnchangedMenuAndUnloadsTheWindow) {
  const ExitCase& c = GetParam();
  AppDriver d;
  // Taken before anything is opened, so a later difference shows the round trip changed the menu.
  const QString before = menuSnapshot(d);
  const QPoint menuPosition = d.window("Form1").widget()->pos();

  d.click("Form1", c.menuButton);
  // Opening hides the menu: only the new window is visible, and the menu owns it.
  EXPECT_EQ(d.visibleWindows(), QStringList({c.window}));
  EXPECT_EQ(d.window(c.window).owner(), &d.window("Form1"));

  d.click(c.window, c.exitButton);
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  // Leaving must unload the window, not just hide it, and must bring back the menu unchanged and
  // in the same place without ending the program or showing a message.
  EXPECT_FALSE(d.isLoaded(c.window));
  EXPECT_EQ(menuSnapshot(d), before);
  EXPECT_EQ(d.window("Form1").widget()->pos(), menuPosition);
  EXPECT_EQ(d.endRequests, 0);
  EXPECT_TRUE(d.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ExitToMenu,
                         testing::Values(ExitCase{"TombolTarvex1", "Form2", "TombolTarvex4"},
                                         ExitCase{"TombolTarvex3", "Form6", "TombolTarvex3"},
                                         ExitCase{"TombolTarvex4", "Form4", "TombolTarvex2"},
                                         ExitCase{"TombolTarvex5", "Form5", "TombolTarvex2"},
                                         ExitCase{"TombolTarvex6", "Form7", "TombolTarvex2"}),
                         test_support::PrintedName());

// Alt+F4 or the window manager closing a window acts as that window's "Keluar": no
// window is left hidden with the program still running.
TEST_P(ExitToMenu, ACloseRequestActsAsKeluar) {
  const ExitCase& c = GetParam();
  AppDriver d;
  d.click("Form1", c.menuButton);
  // Closes the widget directly, the way Alt+F4 or the window manager would, instead of clicking
  // the exit button.
  d.window(c.window).widget()->close();
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded(c.window));
  EXPECT_EQ(d.endRequests, 0);
}

TEST(MenuFlow, ClosingTheMenuEndsTheProgramNormally) {
  AppDriver d;
  // Closing the menu is the one case in this file where the program is asked to end, once and with
  // status 0.
  d.window("Form1").widget()->close();
  EXPECT_EQ(d.endRequests, 1);
  EXPECT_EQ(d.endStatus, 0);
}

TEST(MenuFlow, KeluarEndsTheProgramWithoutOpeningAnything) {
  AppDriver d;
  d.click("Form1", "TombolTarvex2");
  EXPECT_EQ(d.endRequests, 1);
  // Checks Form2 to Form8 by name, so pressing Keluar on the menu must not have loaded any of the
  // other windows.
  for (int n = 2; n <= 8; ++n) EXPECT_FALSE(d.isLoaded(QStringLiteral("Form%1").arg(n))) << n;
}

TEST(MenuFlow, TheMenuStartsAloneWithItsTitleAndTaskbarEntry) {
  AppDriver d;
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_EQ(d.window("Form1").caption(), QStringLiteral("Tintaro"));
  EXPECT_EQ(d.caption("Form1"), QStringLiteral("  Tintaro - TarvexLab Software"));
  // A Qt::Tool window would get no taskbar entry, so the menu must not carry that flag.
  EXPECT_FALSE(d.window("Form1").widget()->windowFlags().testFlag(Qt::Tool));
}

TEST(AboutFlow, TheDedicationAppearsOncePerOpening) {
  AppDriver d;
  // Opens the about window twice, so text added again on a second opening would show up as a
  // repeated sentence.
  for (int opening = 0; opening < 2; ++opening) {
    d.click("Form1", "TombolTarvex5");
    const QString dedication = d.window("Form5").label("Label5").caption();
    EXPECT_EQ(dedication, tintaro::maker::dedication());
    EXPECT_EQ(dedication.count(tintaro::maker::dedicationSentence()), 1);
    // Splitting on CRLF must give exactly two parts: the dedication holds one line break and no
    // more.
    EXPECT_EQ(dedication.split(QStringLiteral("\r\n")).size(), 2);
    d.click("Form5", "TombolTarvex2");
  }
}
