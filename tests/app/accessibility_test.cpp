// What a screen reader learns of the program through Qt's accessibility layer: the
// buttons' and header's role, name and state, the names of the windows and of the
// controls whose caption says nothing, the pictures' descriptions, what is announced
// when a plate changes, and the buttons' actions, read back as an assistive tool would.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include "app/logic/full_test_verdict.h"
#include "tests/app/app_driver.h"

using app_test::AppDriver;

namespace {

// Asks Qt for the accessibility interface of the named control's widget, the object a screen
// reader queries; it can be null when Qt has none for the widget.
QAccessibleInterface* accessibleOf(AppDriver& d, const char* window, const char* control) {
  QWidget* w = d.window(QLatin1String(window)).control(QLatin1String(control)).widget();
  return QAccessible::queryAccessibleInterface(w);
}

// One row of the role-and-name table: how to reach the window, and what its control must report.
struct ReadCase {
  const char* menuButton;  // opens the window; nullptr for the menu itself
  const char* window;
  const char* control;
  QAccessible::Role role;
  const char* name;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.window << "." << c.control; }

class ReadAloud : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAloud, RoleAndNameComeFromTheControl) {
  const ReadCase& c = GetParam();
  AppDriver d;
  // The menu is shown from the start, so its cases need no click; other windows appear only after
  // their menu button is clicked.
  if (c.menuButton) d.click(QStringLiteral("Form1"), QLatin1String(c.menuButton));
  QAccessibleInterface* a = accessibleOf(d, c.window, c.control);
  // ASSERT ends this case here, so a missing interface fails instead of crashing on the calls
  // below.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), c.role);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReadAloud,
    testing::Values(ReadCase{nullptr, "Form1", "TombolTarvex2", QAccessible::Button, "Keluar"},
                    ReadCase{nullptr, "Form1", "XPFrame1", QAccessible::Pane, "Tintaro - TarvexLab Software"},
                    ReadCase{"TombolTarvex1", "Form2", "TombolTarvex1", QAccessible::Button, "Cek"},
                    ReadCase{"TombolTarvex1", "Form2", "TombolTarvex4", QAccessible::Button, "Keluar"},
                    ReadCase{"TombolTarvex4", "Form4", "TombolTarvex1", QAccessible::Button, "Lanjut"},
                    ReadCase{"TombolTarvex3", "Form6", "TombolTarvex2", QAccessible::Button, "Next Plate"}),
    [](const testing::TestParamInfo<ReadCase>& info) {
      // Instance names are window_control, such as Form2_TombolTarvex1; gtest needs them unique,
      // which holds since no window repeats a control in the list.
      return std::string(info.param.window) + "_" + info.param.control;
    });

TEST(AccessibleState, DisabledWhileTheButtonTakesNoInput) {
  AppDriver d;
  d.click("Form1", "TombolTarvex3");  // the short test starts on its first plate
  // On the first plate "Previous Plate" is off and "Next Plate" is on; one step forward enables
  // the former.
  EXPECT_TRUE(accessibleOf(d, "Form6", "TombolTarvex1")->state().disabled);
  EXPECT_FALSE(accessibleOf(d, "Form6", "TombolTarvex2")->state().disabled);
  d.click("Form6", "TombolTarvex2");
  EXPECT_FALSE(accessibleOf(d, "Form6", "TombolTarvex1")->state().disabled);
}

TEST(AccessibleState, FocusedAndPressedFollowTheKeyboard) {
  AppDriver d;
  QWidget* button = d.window("Form1").control("TombolTarvex5").widget();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
  // A widget reports focus only while its window is active, so the window is activated and the
  // wait confirms it before focus is set.
  button->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(button->window()));
  button->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(a->state().focused);
  EXPECT_FALSE(a->state().pressed);

  // Space holds a focused button down until the key is released, when it clicks, so pressed is
  // true only between the two events.
  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_TRUE(a->state().pressed);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_FALSE(a->state().pressed);
}

TEST(AccessibleState, TheNameFollowsACaptionChange) {
  AppDriver d;
  forms::UserControlHost& host = d.window("Form1").userControl("TombolTarvex2");
  // Changing Caption through the control host, as the program would at run time, must reach the
  // accessible name with no other call.
  host.setProperty(QStringLiteral("Caption"), QStringLiteral("Tutup"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(host.widget())->text(QAccessible::Name), QStringLiteral("Tutup"));
}

// Openers for NameCase: each takes a fresh driver to the window under test; openNothing leaves the
// menu.
void openNothing(AppDriver&) {}
void openFullTest(AppDriver& d) { d.click("Form1", "TombolTarvex1"); }
void openShortTest(AppDriver& d) { d.click("Form1", "TombolTarvex3"); }
void openShapesTest(AppDriver& d) { d.click("Form1", "TombolTarvex4"); }
// The result window is reached by presenting a verdict directly instead of answering 38 plates;
// Partial gives the "Parsial" text checked below.
void openResult(AppDriver& d) {
  d.app().result().present(tintaro::FullTestVerdict::Partial,
                           {tintaro::DeficiencyType::None, tintaro::DeficiencySeverity::NotTold});
}

struct NameCase {
  const char* name;
  void (*open)(AppDriver&);
  const char* window;
  const char* control;  // nullptr: the window itself
  const char* expected;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// With no control it reads the window's own interface, so a window title is checked the same way
// as a control's name.
QAccessibleInterface* accessibleOf(AppDriver& d, const NameCase& c) {
  if (!c.control) return QAccessible::queryAccessibleInterface(d.window(QLatin1String(c.window)).widget());
  return accessibleOf(d, c.window, c.control);
}

class SaidName : public testing::TestWithParam<NameCase> {};

TEST_P(SaidName, SaysWhatTheControlIsFor) {
  const NameCase& c = GetParam();
  AppDriver d;
  c.open(d);
  QAccessibleInterface* a = accessibleOf(d, c);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SaidName,
    testing::Values(NameCase{"MenuWindow", openNothing, "Form1", nullptr, "Tintaro"},
                    NameCase{"FullTestWindow", openFullTest, "Form2", nullptr, "Tes Buta Warna"},
                    NameCase{"ShortTestWindow", openShortTest, "Form6", nullptr, "Tes Singkat Buta Warna"},
                    NameCase{"ResultWindow", openResult, "Form8", nullptr, "Hasil Tes"},
                    NameCase{"MenuFullTest", openNothing, "Form1", "TombolTarvex1", "Tes Lengkap Buta Warna"},
                    NameCase{"MenuShortTest", openNothing, "Form1", "TombolTarvex3", "Tes Singkat Buta Warna"},
                    NameCase{"MenuShapesTest", openNothing, "Form1", "TombolTarvex4", "Tes dengan 2D-shapes."},
                    NameCase{"AnswerBox", openFullTest, "Form2", "jwb", "Masukkan angka yang anda lihat"},
                    NameCase{"ResultText", openResult, "Form8", "Text1", "Anda Buta Warna Parsial"},
                    NameCase{"FullTestPlate", openFullTest, "Form2", "Picture1", "Plate 1 of 38"},
                    NameCase{"ShortTestPlate", openShortTest, "Form6", "Picture1", "Plate 1 of 8"},
                    NameCase{"ShapesTestPicture", openShapesTest, "Form4", "Picture1", "Picture 1 of 4"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// The header and the picture follow the plate; that they announce it to assistive
// tools is checked through AT-SPI (tests/app/atspi), where the announcements arrive.
TEST(PlateChange, RenamesTheHeaderAndDescribesTheNewPicture) {
  AppDriver d;
  openFullTest(d);
  // Cek moves on whatever is typed; after it plate 2 is on screen.
  d.type("Form2", "jwb", "12");
  d.click("Form2", "TombolTarvex1");  // "Cek"
  QWidget* header = d.window("Form2").control("XPFrame1").widget();
  QWidget* picture = d.window("Form2").control("Picture1").widget();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(header)->text(QAccessible::Name),
            QStringLiteral("Tes Buta Warna - 2 of 38 plates"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description),
            QStringLiteral("Plate 2 of 38"));
  // The window's own name stays fixed; only the header's name carries the plate count.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.window("Form2").widget())->text(QAccessible::Name),
            QStringLiteral("Tes Buta Warna"));
}

// Requires exactly one action, Press, before doing it; an ASSERT failure returns from this helper
// only, so the caller's checks still run.
void press(QAccessibleInterface* a) {
  ASSERT_NE(a->actionInterface(), nullptr);
  ASSERT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The Press action is a click: each press does once what one click does.
TEST(AccessibleActions, PressOpensTheTestAsAClickDoes) {
  AppDriver d;
  press(accessibleOf(d, "Form1", "TombolTarvex1"));
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form2"}));
}

TEST(AccessibleActions, PressOnCekMovesOnePlate) {
  AppDriver d;
  openFullTest(d);
  press(accessibleOf(d, "Form2", "TombolTarvex1"));
  // Plates count from 1, so one press on the first plate gives 2.
  EXPECT_EQ(d.app().fullTest().session().plateNumber(), 2);
  // The button must not stay drawn down after a click made through the action.
  EXPECT_FALSE(accessibleOf(d, "Form2", "TombolTarvex1")->state().pressed) << "drawn released, as after a click";
}

TEST(AccessibleActions, PressOnTheMenusKeluarEndsTheProgram) {
  AppDriver d;
  press(accessibleOf(d, "Form1", "TombolTarvex2"));
  // The driver's end hook counts the request instead of ending the test process.
  EXPECT_EQ(d.endRequests, 1);
}

TEST(AccessibleActions, PressOnADisabledButtonDoesNothing) {
  AppDriver d;
  openShortTest(d);
  press(accessibleOf(d, "Form6", "TombolTarvex1"));  // "Previous Plate" on the first plate
  // Step 1 is the first plate, where the short test starts; the press leaves it there.
  EXPECT_EQ(d.app().shortTest().viewer().currentStep(), 1);
}

}  // namespace
