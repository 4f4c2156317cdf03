// Every test program that links this gets one QApplication for the whole run, with
// the program's fonts registered. It is made before main: GoogleTest's main makes
// none, and CTest also runs the program just to list its tests.
#include <QApplication>

#include "platform/gdi/font.h"

namespace {

int argc = 1;
char name[] = "tintaro_tests";
char* argv[] = {name, nullptr};

// The off-screen platform warns at every mouse capture and raise; those lines would
// bury the test output.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previousHandler) previousHandler(type, context, message);
}

QApplication* makeApplication() {
  // Headless and at 96 dpi wherever the tests run, also outside CTest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
  previousHandler = qInstallMessageHandler(quietHandler);
  auto* app = new QApplication(argc, argv);
  gdi::registerFonts();
  return app;
}

[[maybe_unused]] QApplication* const application = makeApplication();

}  // namespace
