// The button on a window of the forms runtime: input delivered through Qt as a
// desktop sends it, events reaching the window's handlers, and the state the button
// is left in. These check that the handlers fit the runtime's delivery orders.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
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
    runtime.controlKinds().add(QStringLiteral("TombolTarvex"), [] { return std::make_unique<TombolTarvex>(); });
    runtime.definitions().add(QStringLiteral("Buttons"), QString::fromUtf8(kWindow));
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

TEST_F(ButtonOnWindow, EnterPressesWithoutClickAndLeavesTheButtonReleased) {
  QApplication::setActiveWindow(window().widget());
  window().userControl(QStringLiteral("K")).widget()->setFocus();
  seen.clear();
  QTest::keyClick(handle(), Qt::Key_Return);
  EXPECT_EQ(seen, (QStringList{"K KeyDown", "K MouseDown", "K KeyUp"}));
  EXPECT_FALSE(k->state().isDown);
  EXPECT_TRUE(k->state().hasFocus);
}

// Only the left button clicks: a quick second press of the right button is a press.
TEST_F(ButtonOnWindow, ARightDoubleClickIsTwoPressesAndReleases) {
  QTest::mouseDClick(handle(), Qt::RightButton, {}, QPoint(50, 20));
  EXPECT_EQ(seen, (QStringList{"K MouseDown", "K MouseUp", "K MouseDown", "K MouseUp"}));
}

// The button holds the mouse capture while the pointer is over it, so the hand cursor
// its repaint set stays for every further move, not only the one that entered.
TEST_F(ButtonOnWindow, TheHandCursorStaysWhileThePointerMovesOverTheButton) {
  k->setHandPointer(true);
  QWidget* widget = window().userControl(QStringLiteral("K")).widget();
  for (int x : {50, 52, 54}) {
    QTest::mouseMove(handle(), QPoint(x, 20));
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor) << "after the move to x = " << x;
  }
  QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(54, 20));
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(54, 20));
  QTest::mouseMove(handle(), QPoint(56, 20));
  EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ButtonOnWindow, ADropIsRaisedToTheWindowWithItsArguments) {
  QStringList raised;
  for (const char* event : {"OLEDragOver", "OLEDragDrop"})
    window().on(QStringLiteral("K"), QString::fromLatin1(event), [&raised, event](forms::EventArgs& args) {
      QStringList parts{QString::fromLatin1(event)};
      for (int i = 1; i < args.size(); ++i) parts << args[i].toString();
      raised << parts.join(u' ');
    });
  QMimeData data;
  data.setText(QStringLiteral("x"));
  QWidget* widget = window().userControl(QStringLiteral("K")).widget();
  QDragEnterEvent enter(QPoint(4, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  QDropEvent drop(QPointF(6, 7), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(widget, &drop);
  EXPECT_EQ(raised, (QStringList{"OLEDragOver 1 1 0 4 5 0", "OLEDragDrop 1 1 2 6 7"}));
  EXPECT_TRUE(drop.isAccepted());
}

TEST_F(ButtonOnWindow, ADisabledButtonRaisesNothing) {
  window().userControl(QStringLiteral("K")).setEnabled(false);
  QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(50, 20));
  EXPECT_TRUE(seen.isEmpty()) << seen.join(", ").toStdString();
  EXPECT_EQ(k->borderColor(), 0x008DABABu);
}

}  // namespace
