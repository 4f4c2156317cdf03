// The yardstick of the start-up benchmark: an empty Qt Widgets window of the main
// menu's size (465 x 403 pixels), started like the program. It writes "first-frame"
// to its standard output once its first frame has been painted, and ends.
//
// With --text the window shows one line of text in Qt's default font instead of
// nothing: the least any window with words on it pays for the desktop's font set-up
// (reading the font configuration, matching a face, rendering its glyphs).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* window) : window_(window) {}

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

}  // namespace

int main(int argc, char** argv) {
  const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setFixedSize(465, 403);
  if (withText) (new QLabel(QStringLiteral("Tes buta warna"), &window))->move(20, 20);
  FirstFrame probe(&window);
  window.installEventFilter(&probe);
  window.show();
  return application.exec();
}
