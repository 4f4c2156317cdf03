// The button on a window of the forms runtime: input delivered through Qt as a
// desktop sends it, events reaching the window's handlers, and the state the button
// is left in. These check that the handlers fit the runtime's delivery orders.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/forms/forms.h"

using tombol_tarvex::ButtonStyle;
using tombol_tarvex::TombolTarvex;

namespace {

// Two buttons of the windows' look: a push button K at (10, 10) and a toggle T at
// (10, 50), each 97 x 25 pixels, on a 200 x 100 window.
const char* const kWindow = R"(window Buttons
  Width: 3000
  Height: 1500
K is TombolTarvex in Buttons
  Left: 150
  Top: 150
  Width: 1455
  Height: 375
  ButtonShape: 1
  ButtonStyle: 6
  ButtonStyleColors: 3
  BackColor: 0x00D2DEDD
  BackColorPressed: 0x00FFFFFF
  BackColorHover: 0x00FFFFFF
  Caption: "Keluar"
  Font: font("Tahoma", 8.25)
T is TombolTarvex in Buttons
  Left: 150
  Top: 750
  Width: 1455
  Height: 375
  ButtonType: 1
  Caption: "Toggle"
)";

class ButtonOnWindow : public testing::Test {
 protected:
  ButtonOnWindow() {
    runtime.registerControlKind(QStringLiteral("TombolTarvex"), [] { return std::make_unique<TombolTarvex>(); });
    runtime.addDefinition(QStringLiteral("Buttons"), QString::fromUtf8(kWindow));
    window().show();
    k = window().userControl(QStringLiteral("K")).as<TombolTarvex>();
    t = window().userControl(QStringLiteral("T")).as<TombolTarvex>();
    for (const char* control : {"K", "T"})
      for (const char* event : {"Click", "DblClick", "MouseDown", "MouseUp", "KeyDown", "KeyUp"})
        window().on(QString::fromLatin1(control), QString::fromLatin1(event),
                    [this, control, event] { seen << QStringLiteral("%1 %2").arg(control, event); });
    QCoreApplication::processEvents();
    seen.clear();
  }
  ~ButtonOnWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  forms::Window& window() { return runtime.window(QStringLiteral("Buttons")); }
  QWindow* handle() { return window().widget()->windowHandle(); }

  forms::Runtime runtime;
  TombolTarvex* k = nullptr;
  TombolTarvex* t = nullptr;
  QStringList seen;
};

TEST_F(ButtonOnWindow, IsBuiltFromItsDefinition) {
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->caption(), QStringLiteral("Keluar"));
  EXPECT_EQ(k->buttonStyle(), ButtonStyle::Flat);
  EXPECT_EQ(k->backColor(), 0x00D2DEDDu);
  EXPECT_EQ(k->font()->name, QStringLiteral("Tahoma"));
  EXPECT_EQ(k->surface().image().width(), 97);
  EXPECT_TRUE(k->surface().windowRegion().has_value());  // the rounded outline cut the window
}

TEST_F(ButtonOnWindow, AClickReachesTheWindowOnceAndLeavesTheButtonHoveredAndUp) {
  QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(50, 20));
  EXPECT_EQ(seen, (QStringList{"K MouseDown", "K MouseUp", "K Click"}));
  EXPECT_FALSE(k->state().isDown);
  EXPECT_TRUE(k->state().over());
}

TEST_F(ButtonOnWindow, ToggleFlipsOnEachClick) {
  QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(50, 60));
  EXPECT_TRUE(t->value());
  EXPECT_TRUE(t->state().isDown);
  QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(50, 60));
  QCoreApplication::processEvents();
  EXPECT_FALSE(t->value());
}

TEST_F(ButtonOnWindow, EnterPressesWithoutClick) {
  QApplication::setActiveWindow(window().widget());
  window().userControl(QStringLiteral("K")).widget()->setFocus();
  seen.clear();
  QTest::keyClick(handle(), Qt::Key_Return);
  EXPECT_EQ(seen, (QStringList{"K KeyDown", "K MouseDown", "K KeyUp"}));
  EXPECT_TRUE(k->state().isDown);
  EXPECT_TRUE(k->state().hasFocus);
}

TEST_F(ButtonOnWindow, ADisabledButtonRaisesNothing) {
  window().userControl(QStringLiteral("K")).setEnabled(false);
  QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(50, 20));
  EXPECT_TRUE(seen.isEmpty()) << seen.join(", ").toStdString();
  EXPECT_EQ(k->borderColor(), 0x008DABABu);
}

}  // namespace
