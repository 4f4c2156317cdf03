// An empty Qt Widgets window of the main menu's size (465 x 403 pixels), started by
// the start-up benchmark like the program: the least any window pays. It writes
// "first-frame" to its standard output once its first frame has been painted, and
// ends.
//
// With --text the window shows one line of text in Qt's default font instead of
// nothing: the least any window with words on it pays for the desktop's font set-up
// (reading the font configuration, matching a face, rendering its glyphs).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#include "bench/startup/first_frame_probe.h"

int main(int argc, char** argv) {
  const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setFixedSize(465, 403);
  if (withText) (new QLabel(QStringLiteral("Tes buta warna"), &window))->move(20, 20);
  startup_bench::FirstFrameProbe probe(&window);
  window.show();
  return application.exec();
}
