// The widget tests need one QApplication for the whole run; GoogleTest's main makes
// none, so it is made here before any test starts.
#include <QApplication>

#include "platform/gdi/font.h"

namespace {
int argc = 1;
char name[] = "forms_tests";
char* argv[] = {name, nullptr};

QApplication* makeApplication() {
  auto* app = new QApplication(argc, argv);
  gdi::registerFonts();
  return app;
}

[[maybe_unused]] QApplication* const application = makeApplication();
}  // namespace
