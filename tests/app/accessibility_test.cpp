// What a screen reader learns of the program's own buttons and header through Qt's
// accessibility layer: role, name and state, read back as an assistive tool would.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include "app_driver.h"

using app_test::AppDriver;

namespace {

QAccessibleInterface* accessibleOf(AppDriver& d, const char* window, const char* control) {
  QWidget* w = d.window(QLatin1String(window)).control(QLatin1String(control)).widget();
  return QAccessible::queryAccessibleInterface(w);
}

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
  if (c.menuButton) d.click(QStringLiteral("Form1"), QLatin1String(c.menuButton));
  QAccessibleInterface* a = accessibleOf(d, c.window, c.control);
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
      return std::string(info.param.window) + "_" + info.param.control;
    });

TEST(AccessibleState, DisabledWhileTheButtonTakesNoInput) {
  AppDriver d;
  d.click("Form1", "TombolTarvex3");  // the short test starts on its first plate
  EXPECT_TRUE(accessibleOf(d, "Form6", "TombolTarvex1")->state().disabled);
  EXPECT_FALSE(accessibleOf(d, "Form6", "TombolTarvex2")->state().disabled);
  d.click("Form6", "TombolTarvex2");
  EXPECT_FALSE(accessibleOf(d, "Form6", "TombolTarvex1")->state().disabled);
}

TEST(AccessibleState, FocusedAndPressedFollowTheKeyboard) {
  AppDriver d;
  QWidget* button = d.window("Form1").control("TombolTarvex5").widget();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
  button->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(button->window()));
  button->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(a->state().focused);
  EXPECT_FALSE(a->state().pressed);

  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_TRUE(a->state().pressed);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_FALSE(a->state().pressed);
}

TEST(AccessibleState, TheNameFollowsACaptionChange) {
  AppDriver d;
  forms::UserControlHost& host = d.window("Form1").userControl("TombolTarvex2");
  host.setProperty(QStringLiteral("Caption"), QStringLiteral("Tutup"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(host.widget())->text(QAccessible::Name), QStringLiteral("Tutup"));
}

}  // namespace
