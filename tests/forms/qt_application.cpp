// The widget tests need one QApplication for the whole run; GoogleTest's main makes
// none, so it is made here before any test starts.
#include <QApplication>

#include "platform/gdi/font.h"

namespace {
int argc = 1;
char name[] = "forms_tests";
char* argv[] = {name, nullptr};

QApplication* makeApplication() {
  // Headless wherever the tests run (CTest also runs the program to list its tests,
  // without the test environment).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
  auto* app = new QApplication(argc, argv);
  gdi::registerFonts();
  return app;
}

[[maybe_unused]] QApplication* const application = makeApplication();
}  // namespace
