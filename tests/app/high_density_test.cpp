// On a high-density screen the program's own controls are drawn at one pixel per
// logical pixel and then doubled pixel for pixel, never smoothed; Qt's standard
// widgets may draw their text at the screen's resolution. The program draws each
// window twice as a separate process, once at 1x and once doubled (by the user's
// scale factor, or by a 192 dpi screen with a device pixel ratio of 2), and every
// pixel of the custom-drawn controls' areas must be the 1x pixel doubled.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include <ostream>
#include <string>
#include <tuple>

#include "app/windows/test_application.h"
#include "platform/forms/forms.h"

namespace {

// How the picture gets doubled.
enum class Doubling { None, ScaleFactor, Screen192Dpi };

const char* nameOf(Doubling d) {
  switch (d) {
    case Doubling::None: return "None";
    case Doubling::ScaleFactor: return "ScaleFactor2";
    case Doubling::Screen192Dpi: return "Screen192Dpi";
  }
  return "?";
}

void PrintTo(Doubling d, std::ostream* out) { *out << nameOf(d); }

// An off-screen screen of 192 dots per inch whose pixels are twice the logical ones.
const char kScreen192Dpi[] =
    R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 2560, "height": 1600,)"
    R"( "logicalDpi": 192, "logicalBaseDpi": 96, "dpr": 2}]})";

// Draws `form` with the program; a null image on failure.
QImage screenshot(const QString& form, Doubling doubling, const QString& folder) {
  const QString out = folder + QStringLiteral("/%1-%2.png").arg(form).arg(int(doubling));
  QStringList arguments{QStringLiteral("--screenshot"), form, out};
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
  environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
  if (doubling == Doubling::ScaleFactor) environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  if (doubling == Doubling::Screen192Dpi) {
    const QString config = folder + QStringLiteral("/screen-192dpi.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreen192Dpi) < 0) return {};
    file.close();
    arguments = QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config} + arguments;
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TINTARO_PROGRAM), arguments);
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

class HighDensity : public testing::TestWithParam<std::tuple<std::string, Doubling>> {};

TEST_P(HighDensity, CustomControlsArePixelDoubled) {
  const QString form = QString::fromStdString(std::get<0>(GetParam()));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QImage single = screenshot(form, Doubling::None, folder.path());
  const QImage doubled = screenshot(form, std::get<1>(GetParam()), folder.path());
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
                         testing::Combine(testing::Values(std::string("Form1"), std::string("Form2"), std::string("Form4"),
                                                          std::string("Form5"), std::string("Form6"), std::string("Form7"),
                                                          std::string("Form8")),
                                          testing::Values(Doubling::ScaleFactor, Doubling::Screen192Dpi)),
                         [](const testing::TestParamInfo<std::tuple<std::string, Doubling>>& info) {
                           return std::get<0>(info.param) + "_" + nameOf(std::get<1>(info.param));
                         });

}  // namespace
