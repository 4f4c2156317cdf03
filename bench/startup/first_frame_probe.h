#pragma once
// The signal the start-up benchmark waits for: once the window it watches has been
// painted for the first time, "first-frame" goes to standard output and the process
// ends.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace startup_bench {

class FirstFrameProbe : public QObject {
 public:
  explicit FirstFrameProbe(QWidget* window) : window_(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && watched == window_ && event->type() == QEvent::Paint) {
      seen_ = true;
      // A whole frame is painted and shown within one pass of the event loop, so
      // the next pass comes after it.
      QTimer::singleShot(0, [] {
        std::printf("first-frame\n");
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};

}  // namespace startup_bench
