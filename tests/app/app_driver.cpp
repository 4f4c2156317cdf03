/*
 * Builds a runtime whose hooks record message boxes and end requests in public fields, starts the
 * application, then sends clicks and keystrokes through Qt's test functions. Each click goes to
 * the top window at the point mapped from the control and is followed by flushing deferred
 * deletes, so windows unloaded by a handler are gone before the test looks.
 */
#include "tests/app/app_driver.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "app/windows/frame_caption.h"

namespace app_test {

AppDriver::AppDriver() {
  // Hooks are set before the application is built and started, so no message or end request from
  // starting is missed.
  runtime_.program().setMessageHook([this](const QString& text) {
    messages << text;
    visibleDuringMessage << visibleWindows();
  });
  runtime_.program().setEndHook([this](int status) {
    ++endRequests;
    endStatus = status;
  });
  app_ = std::make_unique<tintaro::windows::TestApplication>(runtime_);
  app_->start();
}

AppDriver::~AppDriver() {
  app_.reset();
  // Flushes the deletions queued while the application was torn down before the runtime member
  // itself is destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppDriver::click(const QString& windowName, const QString& controlName, int index) {
  forms::Window& w = window(windowName);
  QWidget* target = w.control(controlName, index).widget();
  clickAt(w, target, target->rect().center());
}

void AppDriver::tick(const QString& windowName, const QString& controlName) {
  forms::Window& w = window(windowName);
  QWidget* target = w.control(controlName).widget();
  clickAt(w, target, QPoint(6, target->height() / 2));
}

void AppDriver::clickAt(forms::Window& w, QWidget* target, QPoint point) {
  QWidget* top = w.widget();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, point));
  // Unloaded windows are deleted once the handler has returned.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppDriver::type(const QString& windowName, const QString& textBoxName, const QString& text) {
  QTest::keyClicks(window(windowName).textBox(textBoxName).widget(), text);
}

QStringList AppDriver::visibleWindows() {
  QStringList shown;
  for (int n = 1; n <= 8; ++n) {
    const QString name = QStringLiteral("Form%1").arg(n);
    if (forms::Window* w = runtime_.windows().find(name); w && w->isVisible()) shown << name;
  }
  return shown;
}

QString AppDriver::caption(const QString& windowName) { return tintaro::windows::frameCaption(window(windowName)); }

}  // namespace app_test
