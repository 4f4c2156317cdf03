// control-gallery: every shape of the skinned button and every type of the second
// button in one window, with a log of their events; or, with --screenshot, that
// window as a picture file.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "platform/forms/program/qt_message_filter.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/gdi/font.h"
#include "tools/control-gallery/control_gallery.h"

int main(int argc, char** argv) {
  // A screenshot needs no display.
  bool offscreen = false;
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]).startsWith("--screenshot") || QByteArray(argv[i]) == "--help" ||
        QByteArray(argv[i]) == "-h") {
      offscreen = true;
      forms::useOffscreenPlatform();
    }
  forms::installQtMessageFilter(offscreen,
                                "control-gallery: no display to show the window on (DISPLAY or WAYLAND_DISPLAY is not "
                                "set or cannot be reached); --screenshot OUT.png needs none\n");
  QApplication application(argc, argv);
  forms::qtStartupFinished();
  QApplication::setApplicationName(QStringLiteral("control-gallery"));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Shows every TombolTarvex shape in three styles and every Tombol type in each colour scheme, "
                     "with a log of the events they raise."));
  parser.addHelpOption();
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Write the window to <OUT.png> without a display and exit."),
                                      QStringLiteral("OUT.png"));
  parser.addOption(screenshot);
  parser.process(application);
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "control-gallery: unexpected argument %s\n", qPrintable(parser.positionalArguments().first()));
    return 2;
  }

  gdi::registerFonts();
  forms::Runtime runtime;
  gallery::ControlGallery gallery(runtime);
  if (parser.isSet(screenshot)) {
    const QString failure = gallery.screenshot(parser.value(screenshot));
    if (!failure.isEmpty()) {
      std::fprintf(stderr, "control-gallery: %s\n", qPrintable(failure));
      return 1;
    }
    return 0;
  }
  gallery.show();
  // The gallery's window is the only one: closing it ends the program.
  QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
  QGuiApplication::setQuitOnLastWindowClosed(true);
  return application.exec();
}
