// On a high-density screen the program's own controls are drawn at one pixel per
// logical pixel and then doubled pixel for pixel, never smoothed; Qt's standard
// widgets may draw their text at the screen's resolution. The program draws each
// window twice as a separate process (at scale 1 and 2) and every pixel of the
// custom-drawn controls' areas must be the 1x pixel doubled.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include "app/windows/test_application.h"
#include "platform/forms/forms.h"

namespace {

// Draws `form` with the program at the given scale factor; a null image on failure.
QImage screenshot(const QString& form, const QString& scale, const QString& folder) {
  const QString out = folder + QStringLiteral("/%1-x%2.png").arg(form, scale);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
  environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TINTARO_PROGRAM), {QStringLiteral("--screenshot"), form, out});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// The parts of the window, in its own pixels, that the program's user controls draw:
// their widgets within their window regions, less every standard control on them.
QRegion customDrawnArea(forms::Window& window) {
  QWidget* top = window.widget();
  QRegion custom;
  QRegion standard;
  for (forms::Control* control : window.controls()) {
    QWidget* widget = control->widget();
    if (!widget || !widget->isVisible()) continue;
    const QPoint origin = widget->mapTo(top, QPoint(0, 0));
    if (dynamic_cast<forms::UserControlHost*>(control)) {
      QRegion area(widget->rect());
      if (!widget->mask().isEmpty()) area &= widget->mask();
      custom += area.translated(origin);
    } else {
      standard += widget->rect().translated(origin);
    }
  }
  return custom - standard;
}

struct Mismatch {
  int count = 0;
  QPoint first;
};

// Compares every pixel of `area` in the 1x picture with its 2 x 2 block in the 2x one.
Mismatch compareDoubled(const QImage& single, const QImage& doubled, const QRegion& area) {
  Mismatch m;
  for (const QRect& r : area) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb want = single.pixel(x, y);
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            if (doubled.pixel(2 * x + dx, 2 * y + dy) != want && m.count++ == 0) m.first = QPoint(x, y);
      }
    }
  }
  return m;
}

class HighDensity : public testing::TestWithParam<const char*> {};

TEST_P(HighDensity, CustomControlsArePixelDoubled) {
  const QString form = QString::fromLatin1(GetParam());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QImage single = screenshot(form, QStringLiteral("1"), folder.path());
  const QImage doubled = screenshot(form, QStringLiteral("2"), folder.path());
  ASSERT_FALSE(single.isNull());
  ASSERT_FALSE(doubled.isNull());
  ASSERT_EQ(doubled.size(), single.size() * 2);

  forms::Runtime runtime;
  tintaro::windows::TestApplication application(runtime);
  forms::Window& window = runtime.window(form);
  window.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(window.widget()->size(), single.size());
  const QRegion area = customDrawnArea(window);
  ASSERT_FALSE(area.isEmpty());

  const Mismatch m = compareDoubled(single, doubled, area);
  EXPECT_EQ(m.count, 0) << "first differing pixel of the custom controls at (" << m.first.x() << ", "
                        << m.first.y() << "); pictures kept in " << folder.path().toStdString();
  if (m.count) folder.setAutoRemove(false);
  window.unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryShownWindow, HighDensity,
                         testing::Values("Form1", "Form2", "Form4", "Form5", "Form6", "Form7", "Form8"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
