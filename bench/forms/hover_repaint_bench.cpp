// A hovered button on the main menu, on screen: the pointer moves onto a skinned
// button and off it again, and each run times the work from the mouse event to the
// painted window (the button redraws, its widget and whatever shows through it are
// painted into the window's back buffer). The counter `painted_px` is the number of
// pixels Qt painted per hover (onto and off the button, every widget counted).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/hosting/user_control_host.h"
#include "platform/forms/window/window.h"

namespace {

// Adds up the area of every paint event any widget receives.
class PaintedPixels : public QObject {
 public:
  std::int64_t total = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) total += std::int64_t(r.width()) * r.height();
    }
    return false;
  }
};

QString menuDefinition() {
  QFile file(QStringLiteral(TINTARO_SOURCE_DIR "/app/windows/definitions/Form1.window"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The menu with its real frame and buttons; every picture is a small stand-in icon.
void hoverMenuButton(benchmark::State& state, const char* button) {
  forms::Runtime runtime;
  runtime.controlKinds().add(QStringLiteral("XPFrame"), [] { return std::make_unique<xpframe::XPFrame>(); });
  runtime.controlKinds().add(QStringLiteral("TombolTarvex"),
                              [] { return std::make_unique<tombol_tarvex::TombolTarvex>(); });
  QImage standIn(32, 32, QImage::Format_ARGB32);
  standIn.fill(QColor(0, 100, 0, 200));
  runtime.pictures().setProvider([&](const QString&) { return standIn; });
  const QString text = menuDefinition();
  if (text.isEmpty()) {
    state.SkipWithError("no definition file");
    return;
  }
  runtime.definitions().add(QStringLiteral("Form1"), text);
  forms::Window& window = runtime.window(QStringLiteral("Form1"));
  window.show();
  QWidget* top = window.widget();
  QWindow* handle = top->windowHandle();
  QWidget* widget = window.userControl(QString::fromLatin1(button)).widget();
  const QPoint onto = widget->mapTo(top, widget->rect().center());
  const QPoint away = widget->mapTo(top, QPoint(widget->width() + 8, widget->height() / 2));
  QTest::mouseMove(handle, away);
  QCoreApplication::processEvents();

  PaintedPixels painted;
  qApp->installEventFilter(&painted);
  for (auto _ : state) {
    QTest::mouseMove(handle, onto);
    QCoreApplication::processEvents();
    QTest::mouseMove(handle, away);
    QCoreApplication::processEvents();
  }
  qApp->removeEventFilter(&painted);
  state.counters["painted_px"] =
      benchmark::Counter(double(painted.total), benchmark::Counter::kAvgIterations);
  window.unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A square test button with its icon, and a wide caption button.
void BM_HoverTestButton(benchmark::State& state) { hoverMenuButton(state, "TombolTarvex1"); }
void BM_HoverCaptionButton(benchmark::State& state) { hoverMenuButton(state, "TombolTarvex6"); }
BENCHMARK(BM_HoverTestButton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverCaptionButton)->Unit(benchmark::kMicrosecond);

}  // namespace
