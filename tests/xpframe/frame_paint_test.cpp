// Whole frames against reference pictures: background, header band and border as the
// windows set them up, and the window shape the border leaves.
#include <gtest/gtest.h>

#include "controls/xpframe/xp_frame.h"
#include "platform/forms/definition/property_bag.h"
#include "tests/xpframe/xpframe_reference_picture.h"
#include "tests/support/picture_difference.h"
#include "tests/support/qt_printers.h"

namespace {

// The frame settings as every window's definition stores them (keys in lower case).
forms::PropertyBag windowDefinition() {
  forms::PropertyBag bag;
  bag.set("headerlightcolor", 0x0018ED33);
  bag.set("headerdarkcolor", 0x002F9623);
  bag.set("backlightcolor", 0x00A6FBC4);
  bag.set("backdarkcolor", 0x00FFFFFF);
  bag.set("bordercolor", 0x0026650C);
  bag.set("textcolor", 0x00C0FFC0);
  bag.set("caption", QString());
  return bag;
}

struct FrameCase {
  const char* picture;
  const char* shape;  // reference of the window region; nullptr: not checked here
  int width, height;
  std::vector<std::pair<const char*, QVariant>> extra;  // settings beyond the windows'
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.picture; }

class FramePicture : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePicture, MatchesReference) {
  const FrameCase& c = GetParam();
  forms::PropertyBag bag = windowDefinition();
  for (const auto& [key, value] : c.extra) bag.set(key, value);
  xpframe::XPFrame frame;
  frame.created();
  frame.readProperties(bag);
  frame.surface().setSizePixels(c.width, c.height);
  frame.resized();

  EXPECT_TRUE(test_support::samePicture(frame.surface().image(), xpframe_test::referencePicture(c.picture)));

  if (c.shape) {
    const QImage shape = xpframe_test::referencePicture(c.shape);
    ASSERT_TRUE(frame.surface().windowRegion().has_value());
    const gdi::Region& region = *frame.surface().windowRegion();
    int wrong = 0;
    for (int y = 0; y < shape.height(); ++y)
      for (int x = 0; x < shape.width(); ++x)
        if (region.contains(x, y) != ((shape.pixel(x, y) & 0xFFFFFF) != 0)) ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels where the window shape differs from " << c.shape;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePicture,
    ::testing::Values(
        FrameCase{"frame_40x30_style1_c0", "region_40x30_c0", 40, 30, {{"style", 1}, {"curvature", 0}}},
        FrameCase{"frame_40x30_style1_c10", "region_40x30_c10", 40, 30, {{"style", 1}}},
        FrameCase{"frame_40x30_style1_c60", "region_40x30_c60", 40, 30, {{"style", 1}, {"curvature", 60}}},
        FrameCase{"frame_465x401_window", "region_465x401_c10", 465, 401, {}},
        FrameCase{"frame_60x40_angles", nullptr, 60, 40,
                  {{"headerangle", 90}, {"backangle", 45}, {"headerheight", 12}}}),
    [](const auto& info) { return std::string(info.param.picture); });

// A header without colour steps (height 0) is skipped; the rest of the frame is drawn.
TEST(FramePaint, FailedGradientLeavesTheRestDrawn) {
  forms::PropertyBag bag = windowDefinition();
  xpframe::XPFrame withBand, withoutBand;
  withBand.readProperties(bag);
  bag.set("headerheight", 0);
  withoutBand.readProperties(bag);
  for (auto* f : {&withBand, &withoutBand}) {
    f->surface().setSizePixels(30, 20);
    f->setStyle(1);  // background and border only
  }
  withoutBand.setStyle(0);  // header drawn, but its gradient has nothing to draw
  EXPECT_TRUE(test_support::samePicture(withoutBand.surface().image(), withBand.surface().image()));
}

// Colours that cannot be translated are drawn as all bits set: white in a gradient
// and in the border. System colours are drawn as their current value.
TEST(FramePaint, ColoursAreTranslatedBeforeDrawing) {
  struct Case { gdi::OleColor colour; std::uint32_t pixel; };
  for (const Case c : {Case{0x12345678, 0xFFFFFF}, Case{0x80000019, 0xFFFFFF}, Case{0x8000000F, 0xECE9D8},
                       Case{0x0026650C, 0x0C6526}}) {
    auto paint = [](gdi::OleColor back, gdi::OleColor border) {
      xpframe::XPFrame frame;
      frame.initProperties();
      frame.surface().setSizePixels(30, 20);
      frame.setStyle(1);
      frame.setBackLightColor(back);
      frame.setBackDarkColor(back);
      frame.setBorderColor(border);
      return frame.surface().image();
    };
    EXPECT_EQ(paint(c.colour, 0).at(15, 10) & 0xFFFFFF, c.pixel) << std::hex << c.colour << " in the body";
    EXPECT_EQ(paint(0, c.colour).at(15, 0) & 0xFFFFFF, c.pixel) << std::hex << c.colour << " in the border";
  }
}

}  // namespace
