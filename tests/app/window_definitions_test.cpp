// The window definitions are written by hand, one per window; what every window must
// share (the header frame's settings, the push buttons' settings, a way back) is
// checked here across all of them, so a slip in one file shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/windows/screenshot.h"
#include "tests/app/app_driver.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"

using app_test::AppDriver;
using tombol_tarvex::ButtonShape;
using tombol_tarvex::ButtonStyle;
using tombol_tarvex::ButtonStyleColors;

// One shown window and how much shorter than it its frame is.
struct WindowCase {
  const char* name;
  int frameHeightShortfall;  // twips the frame is shorter than its window
};

// Prints a case as its window's name.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowDefinitions : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowDefinitions, FrameFillsTheWindowWithTheCommonLook) {
  const WindowCase& c = GetParam();
  AppDriver d;
  forms::Window& w = d.window(c.name);
  forms::UserControlHost& host = w.userControl(QStringLiteral("XPFrame1"));
  // The frame sits at the window's origin, is as wide as the window and is shorter only by the
  // shortfall: Form1's frame is 30 twips shorter, 2 pixels at the 15 twips per pixel the
  // screenshot test uses.
  EXPECT_EQ(host.left(), 0);
  EXPECT_EQ(host.top(), 0);
  EXPECT_EQ(host.width(), w.width());
  EXPECT_EQ(host.height(), w.height() - c.frameHeightShortfall);

  auto* frame = host.as<xpframe::XPFrame>();
  ASSERT_NE(frame, nullptr);
  // Colours are compared as exact 32-bit values; every window must carry the same ones.
  EXPECT_EQ(frame->headerLightColor(), 0x0018ED33u);
  EXPECT_EQ(frame->headerDarkColor(), 0x002F9623u);
  EXPECT_EQ(frame->backLightColor(), 0x00A6FBC4u);
  EXPECT_EQ(frame->backDarkColor(), 0x00FFFFFFu);
  EXPECT_EQ(frame->borderColor(), 0x0026650Cu);
  EXPECT_EQ(frame->textColor(), 0x00C0FFC0u);
  EXPECT_EQ(frame->style(), 0);
  // A header of 25 with left alignment (0) is what frameMisfit's icon offset is computed from.
  EXPECT_EQ(frame->headerHeight(), 25);
  EXPECT_EQ(frame->curvature(), 10);
  EXPECT_EQ(frame->captionAlignment(), 0);
}

TEST_P(WindowDefinitions, EveryPushButtonHasTheCommonSettingsAndOneSaysKeluar) {
  AppDriver d;
  forms::Window& w = d.window(GetParam().name);
  // Counts the buttons captioned "Keluar"; exactly one is required, so none or two fails.
  int exits = 0;
  for (forms::Control* control : w.controls()) {
    auto* host = dynamic_cast<forms::UserControlHost*>(control);
    // Only hosts of the kind "TombolTarvex" are checked; every other control is skipped.
    if (!host || host->kind() != QLatin1String("TombolTarvex")) continue;
    auto* button = host->as<tombol_tarvex::TombolTarvex>();
    // Names the button in every failure below.
    SCOPED_TRACE(control->displayName().toStdString());
    EXPECT_EQ(button->buttonStyle(), ButtonStyle::Flat);
    EXPECT_EQ(button->buttonStyleColors(), ButtonStyleColors::TopToBottom);
    EXPECT_EQ(button->backColor(), 0x00D2DEDDu);
    EXPECT_EQ(button->backColorPressed(), 0x00FFFFFFu);
    EXPECT_EQ(button->backColorHover(), 0x00FFFFFFu);
    EXPECT_EQ(button->font()->name, QStringLiteral("Tahoma"));
    // Compares the size within a few units of rounding rather than bit for bit.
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
    // The frame itself has no frame above it.
    if (control->name() == QLatin1String("XPFrame1")) continue;
    // The short test's exit button sits on the window itself, above the frame.
    if (w.name() == QLatin1String("Form6") && control->name() == QLatin1String("TombolTarvex3")) {
      // The exception must have no parent at all, not merely a parent other than the frame.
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
  // takeScreenshot gives an empty string on success and an error message otherwise.
  ASSERT_EQ(tintaro::windows::takeScreenshot(d.runtime(), GetParam().name, out), QString());
  const QImage shot(out);
  forms::Window& w = d.window(GetParam().name);
  // Window sizes are in twips and the picture is in pixels, 15 twips each: a window 4800 twips
  // wide gives a 320 px picture, with integer division dropping any remainder.
  EXPECT_EQ(shot.size(), QSize(w.width() / 15, w.height() / 15));
}

// Every window looks exactly as its reference picture, so a change of layout, text,
// font or drawing anywhere below shows here. After a deliberate change,
// TINTARO_REMAKE_WINDOW_LOOKS=1 writes the pictures anew: look at them before keeping them.
TEST_P(WindowDefinitions, LooksAsItsReferencePicture) {
  AppDriver d;
  const QString name = QString::fromLatin1(GetParam().name);
  // The shot goes to the current directory, so a failing case leaves it behind to look at; it is
  // removed only when it matches.
  const QString shotPath = QDir::current().filePath(QStringLiteral("window_look_%1.png").arg(name));
  ASSERT_EQ(tintaro::windows::takeScreenshot(d.runtime(), name, shotPath), QString());
  // Both pictures are converted to RGB32 so that pixels compare the same whatever format each was
  // stored in.
  const QImage shot = QImage(shotPath).convertToFormat(QImage::Format_RGB32);
  const QString referencePath = QStringLiteral(TINTARO_SOURCE_DIR "/tests/app/window_looks/%1.png").arg(name);
  // With the variable set, the shot replaces the reference and the test returns without comparing.
  if (qEnvironmentVariableIsSet("TINTARO_REMAKE_WINDOW_LOOKS")) {
    ASSERT_TRUE(shot.save(referencePath)) << referencePath.toStdString();
    return;
  }
  const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(reference.isNull()) << "no reference picture " << referencePath.toStdString();
  // Equal sizes keep the loop below within both pictures' bounds.
  ASSERT_EQ(shot.size(), reference.size());
  int differing = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) differing += shot.pixel(x, y) != reference.pixel(x, y);
  EXPECT_EQ(differing, 0) << "pixels differ; the window as drawn now is " << shotPath.toStdString();
  if (differing == 0) QFile::remove(shotPath);
}

// Seven windows with their frames' shortfalls: 30 twips for Form1, 15 for Form5, none for the
// rest; each case is named after its window.
INSTANTIATE_TEST_SUITE_P(Shown, WindowDefinitions,
                         testing::Values(WindowCase{"Form1", 30}, WindowCase{"Form2", 0}, WindowCase{"Form4", 0},
                                         WindowCase{"Form5", 15}, WindowCase{"Form6", 0}, WindowCase{"Form7", 0},
                                         WindowCase{"Form8", 0}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(Screenshot, AnUnknownWindowIsReportedAndNothingIsWritten) {
  AppDriver d;
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("shot.png"));
  // An unknown window gives a non-empty error, and no picture is written.
  EXPECT_NE(tintaro::windows::takeScreenshot(d.runtime(), QStringLiteral("Form9"), out), QString());
  EXPECT_FALSE(QFile::exists(out));
}
