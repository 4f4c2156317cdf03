// The gradient against reference pictures drawn call by call by the reference
// renderer, in every direction and on strips one pixel wide or high.
#include <gtest/gtest.h>

#include "controls/xpframe/xpframe_gradient.h"
#include "tests/xpframe/xpframe_reference_picture.h"
#include "tests/support/picture_difference.h"
#include "tests/support/qt_printers.h"

namespace {

constexpr gdi::ColorRef kColour1 = 0x00204080;
constexpr gdi::ColorRef kColour2 = 0x00F0C010;

struct GradientCase {
  const char* fixture;
  int canvasWidth, canvasHeight;  // the surface drawn on
  int width, height;              // the area handed to the gradient
  float angle;
};

void PrintTo(const GradientCase& c, std::ostream* os) { *os << c.fixture; }

class GradientPicture : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientPicture, MatchesReference) {
  const GradientCase& c = GetParam();
  auto canvas = gdi::Surface::create(c.canvasWidth, c.canvasHeight, 0x00FFFFFF);
  ASSERT_TRUE(canvas);
  gdi::DC dc(*canvas);
  xpframe::drawGradient(dc, c.width, c.height, kColour1, kColour2, c.angle);
  EXPECT_TRUE(test_support::samePicture(*canvas, xpframe_test::referencePicture(c.fixture)));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, GradientPicture,
    ::testing::Values(
        GradientCase{"gradient_23x17_a0", 23, 17, 23, 17, 0},
        GradientCase{"gradient_23x17_a45", 23, 17, 23, 17, 45},
        GradientCase{"gradient_23x17_a90", 23, 17, 23, 17, 90},
        GradientCase{"gradient_23x17_a135", 23, 17, 23, 17, 135},
        GradientCase{"gradient_23x17_a180", 23, 17, 23, 17, 180},
        GradientCase{"gradient_23x17_a225", 23, 17, 23, 17, 225},
        GradientCase{"gradient_23x17_a270", 23, 17, 23, 17, 270},
        GradientCase{"gradient_23x17_a315", 23, 17, 23, 17, 315},
        GradientCase{"gradient_23x17_am90", 23, 17, 23, 17, -90},
        GradientCase{"gradient_23x17_a450", 23, 17, 23, 17, 450},
        GradientCase{"gradient_23x17_a44p5", 23, 17, 23, 17, 44.5f},
        GradientCase{"gradient_1x9_a0", 1, 9, 1, 9, 0},
        GradientCase{"gradient_1x9_a45", 1, 9, 1, 9, 45},
        GradientCase{"gradient_9x1_a90", 9, 1, 9, 1, 90},
        GradientCase{"gradient_9x1_a135", 9, 1, 9, 1, 135},
        GradientCase{"gradient_9x1_a45", 9, 1, 9, 1, 45},
        GradientCase{"gradient_20x12_on_30x20_a45", 30, 20, 20, 12, 45},
        GradientCase{"gradient_20x12_on_30x20_a300", 30, 20, 20, 12, 300},
        GradientCase{"gradient_465x403_a45", 465, 403, 465, 403, 45}),
    [](const auto& info) { return std::string(info.param.fixture); });

// Angles that name the same direction draw the same picture.
TEST(Gradient, EquivalentAnglesDrawAlike) {
  struct Pair { float angle, same; };
  for (const Pair p : {Pair{-90, 270}, Pair{450, 90}, Pair{-270, 90}, Pair{720, 0}, Pair{44.5f, 44}, Pair{45.5f, 46},
                       Pair{-0.4f, 0}, Pair{359.6f, 0}}) {
    auto a = gdi::Surface::create(13, 11, 0x00FFFFFF);
    auto b = gdi::Surface::create(13, 11, 0x00FFFFFF);
    gdi::DC da(*a), db(*b);
    xpframe::drawGradient(da, 13, 11, kColour1, kColour2, p.angle);
    xpframe::drawGradient(db, 13, 11, kColour1, kColour2, p.same);
    EXPECT_TRUE(test_support::samePicture(*a, *b)) << p.angle << " vs " << p.same;
  }
}

// Without colour steps (last line index 0 or below) the gradient raises its error
// before drawing anything.
TEST(Gradient, NoColourStepsRaisesAndDrawsNothing) {
  struct Case { int width, height; float angle; };
  for (const Case c : {Case{9, 1, 0}, Case{9, 1, 180}, Case{1, 9, 90}, Case{1, 1, 0}, Case{1, 1, 270}, Case{0, 0, 0},
                       Case{9, 0, 180}, Case{-5, 3, 90}, Case{4, -2, 0}}) {
    auto canvas = gdi::Surface::create(9, 9, 0x00FFFFFF);
    gdi::DC dc(*canvas);
    EXPECT_THROW(xpframe::drawGradient(dc, c.width, c.height, kColour1, kColour2, c.angle), xpframe::GradientError)
        << c.width << "x" << c.height << " at " << c.angle;
    EXPECT_TRUE(test_support::samePicture(*canvas, *gdi::Surface::create(9, 9, 0x00FFFFFF)));
  }
}

// Only the three low bytes of a colour count: -1 (an untranslatable colour) is white.
TEST(Gradient, HighByteOfColoursIsIgnored) {
  auto a = gdi::Surface::create(5, 6, 0);
  auto b = gdi::Surface::create(5, 6, 0);
  gdi::DC da(*a), db(*b);
  xpframe::drawGradient(da, 5, 6, 0xFFFFFFFF, 0x7F102030, 0);
  xpframe::drawGradient(db, 5, 6, 0x00FFFFFF, 0x00102030, 0);
  EXPECT_TRUE(test_support::samePicture(*a, *b));
  EXPECT_EQ(a->at(2, 0) & 0xFFFFFF, 0xFFFFFFu);
}

// An area far larger than the surface (a header height read from a definition)
// draws only the lines that reach the surface: the first lines of a top-to-bottom
// gradient two billion rows high are all but colour1, and a slanted one covers the
// surface as well, instead of making a line and a colour for every row.
TEST(Gradient, HugeAreaPaintsTheSurfaceFromItsOwnLines) {
  constexpr int kHuge = 2147483000;
  struct Case { int width, height; float angle; };
  for (const Case c : {Case{8, kHuge, 0}, Case{8, kHuge, 45}, Case{kHuge, 8, 90}, Case{8, kHuge, 200}}) {
    auto canvas = gdi::Surface::create(8, 6, 0x00FFFFFF);
    gdi::DC dc(*canvas);
    xpframe::drawGradient(dc, c.width, c.height, kColour1, kColour2, c.angle);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        EXPECT_NE(canvas->at(x, y), 0x00FFFFFFu) << c.angle << " at " << x << "," << y;
      }
    }
    if (c.angle == 0.0f) {
      EXPECT_EQ(gdi::fromPixel(canvas->at(3, 5)), kColour1);
    }
  }
}

}  // namespace
