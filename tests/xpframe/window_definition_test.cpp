// The frame as the windows place it: created by the forms runtime from a window
// definition that names its properties as the windows do, then changed at run time
// by name.
#include <gtest/gtest.h>

#include "controls/xpframe/xp_frame.h"
#include "platform/forms/forms.h"
#include "tests/xpframe/xpframe_reference_picture.h"
#include "tests/support/picture_difference.h"
#include "tests/support/qt_printers.h"

namespace {

// A window like the main menu, its frame with the settings every window uses; the
// caption is empty so that the picture can be matched pixel for pixel.
const char* const kMenu = R"(window Form1
  Caption: "Tintaro"
  Width: 6975
  Height: 6045
XPFrame1 is XPFrame in Form1
  Width: 6975
  Height: 6015
  Caption: ""
  HeaderLightColor: 0x0018ED33
  HeaderDarkColor: 0x002F9623
  BackLightColor: 0x00A6FBC4
  BackDarkColor: 0x00FFFFFF
  BorderColor: 0x0026650C
  TextColor: 0x00C0FFC0
)";

class FrameOnWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.controlKinds().add("XPFrame", [] { return std::make_unique<xpframe::XPFrame>(); });
    runtime.definitions().add("Form1", QString::fromUtf8(kMenu));
    runtime.window("Form1").load();
    host = dynamic_cast<forms::UserControlHost*>(runtime.window("Form1").findControl("XPFrame1"));
    ASSERT_NE(host, nullptr);
    frame = host->as<xpframe::XPFrame>();
    ASSERT_NE(frame, nullptr);
  }

  forms::Runtime runtime;
  forms::UserControlHost* host = nullptr;
  xpframe::XPFrame* frame = nullptr;
};

TEST_F(FrameOnWindow, DefinitionGivesTheWindowsFrame) {
  EXPECT_EQ(frame->headerLightColor(), 0x0018ED33u);
  EXPECT_EQ(frame->textColor(), 0x00C0FFC0u);
  EXPECT_EQ(frame->headerHeight(), 25);
  EXPECT_EQ(frame->curvature(), 10);
  EXPECT_EQ(frame->headerFont(), frame->surfaceFont());
  EXPECT_TRUE(
      test_support::samePicture(frame->surface().image(), xpframe_test::referencePicture("frame_465x401_window")));
  ASSERT_TRUE(frame->surface().windowRegion().has_value());
  EXPECT_FALSE(frame->surface().windowRegion()->contains(0, 0)) << "the corners are see-through";
  EXPECT_TRUE(frame->surface().windowRegion()->contains(232, 200));
}

TEST_F(FrameOnWindow, CaptionSetByNameRepaints) {
  const gdi::Surface before = frame->surface().image();
  EXPECT_EQ(host->setProperty("Caption", QStringLiteral("Tes Buta Warna - 1 of 38 plates")), "");
  EXPECT_EQ(frame->caption(), "Tes Buta Warna - 1 of 38 plates");
  EXPECT_FALSE(test_support::comparePictures(frame->surface().image(), before).same());
  EXPECT_EQ(host->property("caption").toString(), "Tes Buta Warna - 1 of 38 plates");
}

TEST(FrameDefinition, UnknownOrMistypedSettingsStopTheLoad) {
  struct Case { const char* line; };
  for (const Case c : {Case{"  Captoin: \"x\""}, Case{"  HeaderAngle: \"tegak\""}, Case{"  HeaderAngle: 70000"}}) {
    forms::Runtime runtime;
    runtime.controlKinds().add("XPFrame", [] { return std::make_unique<xpframe::XPFrame>(); });
    runtime.definitions().add("Form9", QStringLiteral("window Form9\nXPFrame1 is XPFrame in Form9\n  Width: 900\n  Height: 600\n") +
                                       QString::fromLatin1(c.line) + "\n");
    EXPECT_THROW(runtime.window("Form9").load(), forms::DefinitionError) << c.line;
  }
}

}  // namespace
