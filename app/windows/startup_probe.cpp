/*
 * Measures start-up for a benchmark through an application-wide event filter. StartupProbe watches
 * every paint event. When the painted widget's top-level window is the main menu, and later the
 * full-test window, it schedules a callback for the next pass of the event loop. Its Stage field
 * makes each callback fire once and in order: menuShown prints the first-frame line and, in plate
 * mode, clicks the full-test button; plateShown prints the time since that click. Either path then
 * ends the process at once.
 */
#include "app/windows/startup_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "app/windows/window_names.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

namespace {

class StartupProbe : public QObject {
 public:
  StartupProbe(forms::Runtime& runtime, bool clickFullTest)
      : QObject(QCoreApplication::instance()), runtime_(runtime), clickFullTest_(clickFullTest) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets every paint event through unchanged, to the widget it was sent to.
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QWidget* top = static_cast<QWidget*>(watched)->window();
    // A whole frame is painted and shown within one pass of the event loop, so the
    // next pass comes after the frame of the widget painted now.
    if (stage_ == Stage::Menu && isTopOf(top, kMainMenu)) {
      stage_ = Stage::MenuPainted;
      QTimer::singleShot(0, this, [this] { menuShown(); });
    } else if (stage_ == Stage::Plate && isTopOf(top, kFullTest)) {
      stage_ = Stage::PlatePainted;
      QTimer::singleShot(0, this, [this] { plateShown(); });
    }
    return false;
  }

 private:
  // Menu and Plate wait for a paint. The Painted stages block further scheduling until the
  // callback runs.
  enum class Stage { Menu, MenuPainted, Plate, PlatePainted };

  bool isTopOf(QWidget* top, const QString& windowName) {
    forms::Window* w = runtime_.windows().find(windowName);
    // find may return null, and a window that is not loaded has no widget to match.
    return w && w->isLoaded() && w->widget() == top;
  }

  void menuShown() {
    std::printf("first-frame\n");
    std::fflush(stdout);
    if (!clickFullTest_) return finish();
    stage_ = Stage::Plate;
    QWidget* button = runtime_.window(kMainMenu).control(QStringLiteral("TombolTarvex1")).widget();
    const QPointF at = QRectF(button->rect()).center();
    // The timer starts before the synthetic clicks, so the measured time includes their handling.
    clickTimer_.start();
    // A press at the button's centre followed by a release, sent straight to the button, acts as a
    // left click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(button, &event);
    }
  }

  void plateShown() {
    // Dividing nsecsElapsed by 1000 gives microseconds; for example, 2500000 ns prints 2500.
    std::printf("first-plate %lld\n", static_cast<long long>(clickTimer_.nsecsElapsed() / 1000));
    std::fflush(stdout);
    finish();
  }

  // _Exit ends the process without running destructors or atexit handlers, which is why each
  // printf is flushed by hand first.
  static void finish() { std::_Exit(0); }

  forms::Runtime& runtime_;
  bool clickFullTest_;
  Stage stage_ = Stage::Menu;
  QElapsedTimer clickTimer_;
};

}  // namespace

void installStartupProbe(forms::Runtime& runtime) {
  const QByteArray mode = qgetenv("TINTARO_STARTUP_PROBE");
  if (mode.isEmpty()) return;
  // Any non-empty value other than "plate" reports only the first frame. The probe is parented to
  // the application object, which owns it.
  auto* probe = new StartupProbe(runtime, mode == "plate");
  QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace tintaro::windows
