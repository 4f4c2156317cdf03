// Transfers between surfaces and DIB memory: row layout (padding, row order), the
// buffer-length checks, clipping on both sides, and BitBlt.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_difference.h"
#include "tests/support/gdi_printers.h"

namespace {

using gdi::DibInfo;

// Colours each pixel by its position: red grows with x, green with y, plus 7 times x XOR y, so a
// misplaced pixel shows as a mismatch. For example (1, 2) gives 0x112230 + 21 = 0x112245.
gdi::Surface patterned(int w, int h) {
  gdi::Surface s = *gdi::Surface::create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.at(x, y) = std::uint32_t(0x102030 + 0x010000 * x + 0x000100 * y + 7 * (x ^ y));
  return s;
}

// A DIB header with the row stride and image size the layout functions are expected to compute for
// it.
struct LayoutCase {
  DibInfo info;
  std::size_t stride;
  std::size_t size;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { PrintTo(c.info, os); }

class DibLayout : public ::testing::TestWithParam<LayoutCase> {};

// The stride is the row's bytes rounded up to a multiple of 4, and the size is stride times the
// height's magnitude. {5, 3, 24}: 15 bytes round to 16, times 3 rows gives 48. A negative height
// gives the same size. A non-positive width or 16 or 8 bits gives 0, and zero height keeps the
// stride but gives size 0.
TEST_P(DibLayout, RowsArePaddedToFourBytes) {
  EXPECT_EQ(gdi::dibStride(GetParam().info), GetParam().stride);
  EXPECT_EQ(gdi::dibImageSize(GetParam().info), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DibLayout,
    ::testing::Values(LayoutCase{{3, 2, 24}, 12, 24}, LayoutCase{{3, -2, 24}, 12, 24}, LayoutCase{{1, 1, 24}, 4, 4},
                      LayoutCase{{4, 1, 24}, 12, 12}, LayoutCase{{5, 3, 24}, 16, 48}, LayoutCase{{3, 2, 32}, 12, 24},
                      // unusable headers
                      LayoutCase{{0, 2, 24}, 0, 0}, LayoutCase{{-3, 2, 24}, 0, 0}, LayoutCase{{3, 0, 24}, 12, 0},
                      LayoutCase{{3, 2, 16}, 0, 0}, LayoutCase{{3, 2, 8}, 0, 0},
                      // the largest header still has an exact size (no buffer will be that long)
                      LayoutCase{{INT32_MAX, INT32_MIN, 32}, std::size_t(INT32_MAX) * 4,
                                 std::size_t(INT32_MAX) * 4 * (std::size_t(1) << 31)}),
                         test_support::PrintedName());

// Pixels the test never sets come out as 0xFF bytes, so create without a colour fills white. The
// buffer starts at 0xEE to show that padding is written as 0.
TEST(Dib, ThreePixelRowsKeepTheirPaddingAndBottomUpOrder) {
  gdi::Surface s = *gdi::Surface::create(3, 2);
  s.at(0, 0) = 0x010203;  // top row
  s.at(2, 1) = 0xA0B0C0;  // bottom row, last pixel
  std::vector<std::uint8_t> bits(24, 0xEE);
  // getDIBits returns the number of rows copied, 2 here.
  ASSERT_EQ(gdi::getDIBits(s, {3, 2, 24}, bits), 2);
  // The bottom row is stored first; blue, green, red; three bytes of padding.
  const std::vector<std::uint8_t> bottom = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xC0, 0xB0, 0xA0, 0, 0, 0};
  const std::vector<std::uint8_t> top = {0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(bits.begin(), bits.begin() + 12), bottom);
  EXPECT_EQ(std::vector<std::uint8_t>(bits.begin() + 12, bits.end()), top);
}

class DibRoundTrip : public ::testing::TestWithParam<DibInfo> {};

TEST_P(DibRoundTrip, SurfaceComesBackUnchanged) {
  const DibInfo info = GetParam();
  // A negative height marks a top-down layout, so the surface takes its magnitude.
  const gdi::Surface original = patterned(info.width, info.height < 0 ? -info.height : info.height);
  std::vector<std::uint8_t> bits(gdi::dibImageSize(info));
  ASSERT_EQ(gdi::getDIBits(original, info, bits), original.height());

  // The copy starts black, so any pixel the transfer fails to write shows as a difference.
  gdi::Surface copy = *gdi::Surface::create(original.width(), original.height(), 0);
  gdi::DC dc(copy);
  // setDIBitsToDevice and stretchDIBits at 1 to 1 both return the rows drawn and must restore
  // every pixel.
  EXPECT_EQ(gdi::setDIBitsToDevice(dc, 0, 0, copy.width(), copy.height(), 0, 0, info, bits), copy.height());
  EXPECT_TRUE(test_support::samePicture(copy, original));

  gdi::Surface stretched = *gdi::Surface::create(original.width(), original.height(), 0);
  gdi::DC dc2(stretched);
  EXPECT_EQ(gdi::stretchDIBits(dc2, 0, 0, copy.width(), copy.height(), 0, 0, copy.width(), copy.height(), info, bits),
            copy.height());
  EXPECT_TRUE(test_support::samePicture(stretched, original));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DibRoundTrip,
                         ::testing::Values(DibInfo{3, 2, 24}, DibInfo{3, -2, 24}, DibInfo{3, 2, 32},
                                           DibInfo{3, -2, 32}, DibInfo{7, 5, 24}, DibInfo{1, -1, 32}),
                         test_support::PrintedName());

// Each refused call returns 0 and must leave the grey surface untouched: a buffer one byte short,
// scaling 3 by 2 to 6 by 4, and 16 bits per pixel.
TEST(Dib, ShortOrMismatchedBuffersFailWithoutDrawing) {
  const DibInfo info{3, 2, 24};
  gdi::Surface s = *gdi::Surface::create(3, 2, 0x00808080);
  gdi::DC dc(s);
  const QImage before = s.toImage();
  const std::vector<std::uint8_t> shortBits(gdi::dibImageSize(info) - 1, 0);
  EXPECT_EQ(gdi::setDIBitsToDevice(dc, 0, 0, 3, 2, 0, 0, info, shortBits), 0);
  EXPECT_EQ(gdi::stretchDIBits(dc, 0, 0, 3, 2, 0, 0, 3, 2, info, shortBits), 0);
  const std::vector<std::uint8_t> bits(gdi::dibImageSize(info), 0);
  EXPECT_EQ(gdi::stretchDIBits(dc, 0, 0, 6, 4, 0, 0, 3, 2, info, bits), 0) << "scaling is not supported";
  EXPECT_EQ(gdi::setDIBitsToDevice(dc, 0, 0, 3, 2, 0, 0, DibInfo{3, 2, 16}, bits), 0);
  EXPECT_TRUE(test_support::samePicture(s, before));

  std::vector<std::uint8_t> out(gdi::dibImageSize(info) - 1);
  // getDIBits also returns 0 for an output one byte short, or for a header whose width differs
  // from the surface.
  EXPECT_EQ(gdi::getDIBits(s, info, out), 0);
  std::vector<std::uint8_t> wrongSize(gdi::dibImageSize(DibInfo{4, 2, 24}));
  EXPECT_EQ(gdi::getDIBits(s, DibInfo{4, 2, 24}, wrongSize), 0);
}

TEST(Dib, BottomUpSourceRowsCountFromTheBottom) {
  // Picture rows top to bottom: red, green, blue.
  const DibInfo info{1, 3, 32};
  // Each pixel is blue, green, red and an unused byte. The bottom row comes first because the
  // height is positive.
  const std::vector<std::uint8_t> bits = {0xFF, 0, 0, 0, /* bottom: blue */ 0, 0xFF, 0, 0, /* green */
                                          0, 0, 0xFF, 0 /* top: red */};
  gdi::Surface s = *gdi::Surface::create(1, 1);
  gdi::DC dc(s);
  ASSERT_NE(gdi::setDIBitsToDevice(dc, 0, 0, 1, 1, 0, 0, info, bits), 0);
  EXPECT_EQ(s.at(0, 0), 0x0000FFu);
  // srcY 0 took blue, the bottom row, and srcY 2 takes red, the top row, so source rows are
  // counted from the bottom.
  ASSERT_NE(gdi::setDIBitsToDevice(dc, 0, 0, 1, 1, 0, 2, info, bits), 0);
  EXPECT_EQ(s.at(0, 0), 0xFF0000u);
}

struct ClipCase {
  int x, y, srcX, srcY;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << "at " << c.x << " " << c.y << " from " << c.srcX << " " << c.srcY;
}

class DibClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(DibClipping, CopiesOnlyTheOverlap) {
  const ClipCase c = GetParam();
  const gdi::Surface picture = patterned(6, 5);
  // A negative height stores the rows top-down, so picture row y is source row y.
  const DibInfo info{6, -5, 32};
  std::vector<std::uint8_t> bits(gdi::dibImageSize(info));
  ASSERT_NE(gdi::getDIBits(picture, info, bits), 0);

  gdi::Surface s = *gdi::Surface::create(8, 7, 0);
  gdi::DC dc(s);
  // Only the overlap of the 6 by 5 destination rectangle at (x, y) and the source rectangle from
  // (srcX, srcY) inside the picture is copied. Everything else stays 0.
  gdi::setDIBitsToDevice(dc, c.x, c.y, 6, 5, c.srcX, c.srcY, info, bits);
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      // Computed in 64 bits so that the INT32_MIN and INT32_MAX cases do not overflow.
      const std::int64_t px = std::int64_t(x) - c.x + c.srcX, py = std::int64_t(y) - c.y + c.srcY;
      const bool inside = x - std::int64_t(c.x) >= 0 && x - std::int64_t(c.x) < 6 && y - std::int64_t(c.y) >= 0 &&
                          y - std::int64_t(c.y) < 5 && px >= 0 && px < 6 && py >= 0 && py < 5;
      EXPECT_EQ(s.at(x, y), inside ? picture.at(int(px), int(py)) : 0u) << x << ',' << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, DibClipping,
                         ::testing::Values(ClipCase{0, 0, 0, 0}, ClipCase{-2, -3, 0, 0}, ClipCase{5, 4, 0, 0},
                                           ClipCase{1, 1, 2, 1}, ClipCase{0, 0, -2, -1}, ClipCase{3, 2, 4, 3},
                                           ClipCase{INT32_MIN, INT32_MIN, 0, 0}, ClipCase{INT32_MAX, 0, 0, 0},
                                           ClipCase{0, 0, INT32_MAX, INT32_MIN}),
                         test_support::PrintedName());

// Copying the surface onto itself moved by (1, 1) must equal copying from an untouched original,
// so the source is read before it is overwritten. The 6 by 4 size reaches past the surface and is
// clipped.
TEST(BitBlt, OverlappingCopyOnOneSurfaceReadsTheSourceFirst) {
  gdi::Surface s = patterned(6, 4);
  const gdi::Surface original = s;
  gdi::DC dc(s);
  ASSERT_TRUE(gdi::bitBlt(dc, 1, 1, 6, 4, dc, 0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(s.at(x, y), x >= 1 && y >= 1 ? original.at(x - 1, y - 1) : original.at(x, y)) << x << ',' << y;
}

TEST(BitBlt, ClipsToBothSurfaces) {
  const gdi::Surface source = patterned(4, 4);
  gdi::Surface from = source;
  gdi::Surface to = *gdi::Surface::create(5, 5, 0);
  gdi::DC src(from), dst(to);
  // Destination pixel (x, y) takes source (x - 2, y + 1), and only where the destination is at x 3
  // or more and the source lies inside 4 by 4. For example, to(3, 0) gets source(1, 1).
  ASSERT_TRUE(gdi::bitBlt(dst, 3, -1, 10, 10, src, 1, 0));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const int sx = x - 3 + 1, sy = y + 1;
      const bool inside = x >= 3 && sx < 4 && sy < 4;
      EXPECT_EQ(to.at(x, y), inside ? source.at(sx, sy) : 0u) << x << ',' << y;
    }
  // Extreme origins and sizes must still make bitBlt return true.
  EXPECT_TRUE(gdi::bitBlt(dst, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, src, INT32_MIN, 0));
}

}  // namespace
