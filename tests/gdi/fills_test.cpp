// Fill rules beyond the reference pictures: the focus frame is its own inverse,
// gradients check their vertex indices, and extreme coordinates stay exact.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "tests/support/picture_difference.h"
#include "tests/support/case_name.h"

namespace {

// A linear congruential sequence with a fixed seed, so each call gives the same picture. Bits 8 to
// 31 of the state are masked to a 24-bit colour.
gdi::Surface noise(int w, int h) {
  gdi::Surface s = *gdi::Surface::create(w, h);
  std::uint32_t v = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      v = v * 1103515245u + 12345u;
      s.at(x, y) = (v >> 8) & 0x00FFFFFFu;
    }
  return s;
}

class FocusRectTwice : public ::testing::TestWithParam<gdi::Rect> {};

// Drawing the focus frame twice must restore every pixel. The rects include reversed corners, one
// reaching past the surface and the full int32 range.
TEST_P(FocusRectTwice, RestoresThePicture) {
  gdi::Surface s = noise(24, 18);
  const QImage before = s.toImage();
  gdi::DC dc(s);
  dc.drawFocusRect(GetParam());
  dc.drawFocusRect(GetParam());
  EXPECT_TRUE(test_support::samePicture(s, before));
}

INSTANTIATE_TEST_SUITE_P(Rects, FocusRectTwice,
                         ::testing::Values(gdi::Rect{1, 1, 20, 15}, gdi::Rect{5, 5, 6, 6}, gdi::Rect{3, 2, 4, 12},
                                           gdi::Rect{20, 15, 1, 1}, gdi::Rect{-5, -5, 30, 30},
                                           gdi::Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}),
                         test_support::PrintedName());

TEST(GradientFill, RefusesVertexIndicesOutsideTheList) {
  gdi::Surface s = *gdi::Surface::create(8, 8, 0x00808080);
  gdi::DC dc(s);
  const gdi::TriVertex v[2] = {{0, 0, 0, 0, 0, 0}, {8, 8, 0xFF00, 0xFF00, 0xFF00, 0}};
  const gdi::GradientRect good{0, 1};
  const gdi::GradientRect bad{0, 2};
  const gdi::GradientRect rects[2] = {good, bad};
  // One rect with vertex index 2 in a two-vertex list makes the whole call fail, as does mode 7.
  EXPECT_FALSE(dc.gradientFill(v, rects, gdi::GradientMode::Horizontal));
  EXPECT_FALSE(dc.gradientFill(v, rects, gdi::GradientMode(7)));
  EXPECT_EQ(dc.getPixel(0, 0), 0x00808080u) << "a refused call draws nothing";
  EXPECT_TRUE(dc.gradientFill(v, std::span(rects, 1), gdi::GradientMode::Vertical));
  // Only the good rect is drawn, and (0, 0) takes vertex 0's colour, black.
  EXPECT_EQ(dc.getPixel(0, 0), 0x00000000u);
}

TEST(GradientFill, FullCoordinateRangeBlendsWithoutOverflow) {
  gdi::Surface s = *gdi::Surface::create(4, 4);
  gdi::DC dc(s);
  // Channels are 16 bits, so 0xFF00 is full white. The vertices span the whole int32 range.
  const gdi::TriVertex v[2] = {{INT32_MIN, INT32_MIN, 0xFF00, 0xFF00, 0xFF00, 0},
                               {INT32_MAX, INT32_MAX, 0x0000, 0x0000, 0x0000, 0}};
  const gdi::GradientRect r[1] = {{0, 1}};
  ASSERT_TRUE(dc.gradientFill(v, r, gdi::GradientMode::Horizontal));
  // The surface sits in the middle of the blend: half way between white and black.
  EXPECT_EQ(dc.getPixel(0, 0), 0x007F7F7Fu);
  EXPECT_EQ(dc.getPixel(3, 3), 0x007F7F7Fu);
}

TEST(FillRect, FullCoordinateRangeCoversTheSurface) {
  gdi::Surface s = *gdi::Surface::create(5, 3, 0x00FFFFFF);
  gdi::DC dc(s);
  // Corners at INT32_MIN and INT32_MAX must cover all 5 by 3 pixels.
  dc.fillRect({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0x00000000);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(dc.getPixel(x, y), 0x00000000u);
}

}  // namespace
