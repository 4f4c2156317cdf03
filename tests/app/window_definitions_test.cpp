// The window definitions are written by hand, one per window; what every window must
// share (the header frame's settings, the push buttons' settings, a way back) is
// checked here across all of them, so a slip in one file shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "app/windows/screenshot.h"
#include "app_driver.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"

using app_test::AppDriver;
using tombol_tarvex::ButtonShape;
using tombol_tarvex::ButtonStyle;
using tombol_tarvex::ButtonStyleColors;

struct WindowCase {
  const char* name;
  int frameHeightShortfall;  // twips the frame is shorter than its window
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowDefinitions : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowDefinitions, FrameFillsTheWindowWithTheCommonLook) {
  const WindowCase& c = GetParam();
  AppDriver d;
  forms::Window& w = d.window(c.name);
  forms::UserControlHost& host = w.userControl(QStringLiteral("XPFrame1"));
  EXPECT_EQ(host.left(), 0);
  EXPECT_EQ(host.top(), 0);
  EXPECT_EQ(host.width(), w.width());
  EXPECT_EQ(host.height(), w.height() - c.frameHeightShortfall);

  auto* frame = host.as<xpframe::XPFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->headerLightColor(), 0x0018ED33u);
  EXPECT_EQ(frame->headerDarkColor(), 0x002F9623u);
  EXPECT_EQ(frame->backLightColor(), 0x00A6FBC4u);
  EXPECT_EQ(frame->backDarkColor(), 0x00FFFFFFu);
  EXPECT_EQ(frame->borderColor(), 0x0026650Cu);
  EXPECT_EQ(frame->textColor(), 0x00C0FFC0u);
  EXPECT_EQ(frame->style(), 0);
  EXPECT_EQ(frame->headerHeight(), 25);
  EXPECT_EQ(frame->curvature(), 10);
  EXPECT_EQ(frame->captionAlignment(), 0);
}

TEST_P(WindowDefinitions, EveryPushButtonHasTheCommonSettingsAndOneSaysKeluar) {
  AppDriver d;
  forms::Window& w = d.window(GetParam().name);
  int exits = 0;
  for (forms::Control* control : w.controls()) {
    auto* host = dynamic_cast<forms::UserControlHost*>(control);
    if (!host || host->kind() != QLatin1String("TombolTarvex")) continue;
    auto* button = host->as<tombol_tarvex::TombolTarvex>();
    SCOPED_TRACE(control->displayName().toStdString());
    EXPECT_EQ(button->buttonStyle(), ButtonStyle::Flat);
    EXPECT_EQ(button->buttonStyleColors(), ButtonStyleColors::TopToBottom);
    EXPECT_EQ(button->backColor(), 0x00D2DEDDu);
    EXPECT_EQ(button->backColorPressed(), 0x00FFFFFFu);
    EXPECT_EQ(button->backColorHover(), 0x00FFFFFFu);
    EXPECT_EQ(button->font()->name, QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(button->font()->size, 8.25);
    EXPECT_TRUE(button->buttonShape() == ButtonShape::Rectangle ||
                button->buttonShape() == ButtonShape::RoundedRectangle);
    if (button->caption() == QLatin1String("Keluar")) ++exits;
  }
  EXPECT_EQ(exits, 1);
}

TEST_P(WindowDefinitions, EveryControlButOneLiesInTheFrame) {
  AppDriver d;
  forms::Window& w = d.window(GetParam().name);
  for (forms::Control* control : w.controls()) {
    if (control->name() == QLatin1String("XPFrame1")) continue;
    // The short test's exit button sits on the window itself, above the frame.
    if (w.name() == QLatin1String("Form6") && control->name() == QLatin1String("TombolTarvex3")) {
      EXPECT_EQ(control->parent(), nullptr);
      continue;
    }
    const forms::Control* top = control;
    while (top->parent()) top = top->parent();
    EXPECT_EQ(top->name(), QStringLiteral("XPFrame1")) << control->displayName().toStdString();
  }
}

TEST_P(WindowDefinitions, ScreenshotHasTheWindowsSize) {
  AppDriver d;
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("shot.png"));
  ASSERT_EQ(tintaro::windows::takeScreenshot(d.runtime(), GetParam().name, out), QString());
  const QImage shot(out);
  forms::Window& w = d.window(GetParam().name);
  EXPECT_EQ(shot.size(), QSize(w.width() / 15, w.height() / 15));
}

INSTANTIATE_TEST_SUITE_P(Shown, WindowDefinitions,
                         testing::Values(WindowCase{"Form1", 30}, WindowCase{"Form2", 0}, WindowCase{"Form4", 0},
                                         WindowCase{"Form5", 15}, WindowCase{"Form6", 0}, WindowCase{"Form7", 0},
                                         WindowCase{"Form8", 0}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(Screenshot, AnUnknownWindowIsReportedAndNothingIsWritten) {
  AppDriver d;
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("shot.png"));
  EXPECT_NE(tintaro::windows::takeScreenshot(d.runtime(), QStringLiteral("Form9"), out), QString());
  EXPECT_FALSE(QFile::exists(out));
}
