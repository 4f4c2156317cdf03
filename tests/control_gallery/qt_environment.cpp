// Text measuring and drawing need a GUI application with the program's fonts, and the
// tests on a window need widgets; one application is made for the whole test program
// before the first test runs.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "platform/gdi/font.h"

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "control_gallery_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    gdi::registerFonts();
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
