#pragma once
// Drives the whole test application headless, as a user would: it clicks the real
// buttons through the window (mouse press and release at the button's centre), types
// into the answer box, and records what the runtime would otherwise do outside the
// windows (message boxes and the end of the program).

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

#include "app/windows/test_application.h"
#include "platform/forms/forms.h"
#include "tests/support/qt_printers.h"

namespace app_test {

class AppDriver {
 public:
  AppDriver();
  ~AppDriver();

  forms::Runtime& runtime() { return runtime_; }
  tintaro::windows::TestApplication& app() { return *app_; }
  forms::Window& window(const QString& name) { return runtime_.window(name); }

  // A left click at the centre of a control, sent to its window as a desktop would.
  void click(const QString& windowName, const QString& controlName, int index = -1);
  // A left click on the box of a check box or option button (at its left edge,
  // half-way down), where a user clicks to tick it.
  void tick(const QString& windowName, const QString& controlName);
  // Types `text` into a text box, key by key, after what it already holds.
  void type(const QString& windowName, const QString& textBoxName, const QString& text);

  // The names of the windows that are visible now, in the order Form1..Form8.
  QStringList visibleWindows();
  bool isLoaded(const QString& name) { return runtime_.windows().find(name) && runtime_.windows().find(name)->isLoaded(); }

  // The frame caption of a window.
  QString caption(const QString& windowName);

  // What the message boxes said, and for each which windows were visible while it
  // was open (the handler waits for it).
  QStringList messages;
  QList<QStringList> visibleDuringMessage;
  int endRequests = 0;
  int endStatus = -1;  // the status of the last end request

 private:
  void clickAt(forms::Window& window, QWidget* target, QPoint point);

  forms::Runtime runtime_;
  std::unique_ptr<tintaro::windows::TestApplication> app_;
};

}  // namespace app_test
