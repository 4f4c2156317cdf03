// The text tests need a Qt application for the font database; one lives for the
// whole test run, on the offscreen platform when none is set.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/font.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gdi_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    fontsRegistered = gdi::registerFonts();
  }
  void TearDown() override { app_.reset(); }

  static inline bool fontsRegistered = false;

 private:
  std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
