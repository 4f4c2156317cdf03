// The program: starts at the main menu, or with --screenshot renders one window to a
// picture file without a display and exits.

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#include "app/windows/screenshot.h"
#include "app/windows/startup_probe.h"
#include "app/windows/test_application.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/font.h"

namespace {

// Only a plain start shows windows. The program's own options (--screenshot, --help,
// --version, -h, -v, -?) and any bare word (OUT.png, or a stray argument that is
// reported as an error) need no display; Qt's own single-dash options such as
// "-platform xcb" are left to Qt.
bool needsNoDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-' || std::strncmp(arg, "--", 2) == 0) return true;
    for (const char* option : {"-h", "-?", "-v"})
      if (std::strcmp(arg, option) == 0) return true;
  }
  return false;
}

int fail(const QString& message) {
  std::fprintf(stderr, "tintaro: %s\n", qPrintable(message));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Choose the off-screen platform before Qt starts when no window will be shown.
  if (needsNoDisplay(argc, argv)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tintaro"));
  QApplication::setApplicationVersion(QStringLiteral(TINTARO_VERSION));
  // Ties the windows to the installed desktop entry and its icon.
  QApplication::setDesktopFileName(QStringLiteral(TINTARO_APP_ID));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Tintaro, a colour-vision test."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Render window <FORM> (Form1 to Form8) as it looks right after it loads into the "
                     "picture file OUT.png, without a display, and exit."),
      QStringLiteral("FORM"));
  parser.addOption(screenshot);
  parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("With --screenshot: the picture file to write."),
                               QStringLiteral("[OUT.png]"));
  parser.process(application);

  const QStringList positional = parser.positionalArguments();
  if (parser.isSet(screenshot) && positional.size() != 1) return fail(QStringLiteral("--screenshot FORM needs one OUT.png"));
  if (!parser.isSet(screenshot) && !positional.isEmpty()) return fail(QStringLiteral("unexpected argument %1").arg(positional.first()));

  gdi::registerFonts();
  forms::Runtime runtime;
  tintaro::windows::TestApplication testApplication(runtime);

  if (parser.isSet(screenshot)) {
    const QString failure = tintaro::windows::takeScreenshot(runtime, parser.value(screenshot), positional.first());
    return failure.isEmpty() ? 0 : fail(failure);
  }
  tintaro::windows::installStartupProbe(runtime);
  testApplication.start();
  return application.exec();
}
