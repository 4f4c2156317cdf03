// The yardstick of the start-up benchmark: an empty Qt Widgets window of the main
// menu's size (465 x 403 pixels), started like the program. It writes "first-frame"
// to its standard output once its first frame has been painted, and ends.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* window) : window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && watched == window_ && event->type() == QEvent::Paint) {
      seen_ = true;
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

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setFixedSize(465, 403);
  FirstFrame probe(&window);
  window.installEventFilter(&probe);
  window.show();
  return application.exec();
}
