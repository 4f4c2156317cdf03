// Single pixels and the colour translation behind every control colour.
#include <gtest/gtest.h>

#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/lattice_recolour.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_difference.h"

namespace {

// Each position lies outside a 4 x 3 surface. It is one past every edge (x = -1 and 4, y = -1 and
// 3) or at the ends of the 32-bit range. Every such position must read kInvalidColor, make
// setPixel return kInvalidColor and setPixelV return false, and leave the picture equal to the
// snapshot taken before the loop.
TEST(Pixels, OutsideTheSurfaceReadsInvalidAndWritesNothing) {
  gdi::Surface s = *gdi::Surface::create(4, 3, 0x00112233);
  gdi::DC dc(s);
  // The snapshot is taken before any write, so the final comparison proves that none of the
  // refused writes touched the buffer.
  const QImage before = s.toImage();
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {INT32_MIN, INT32_MIN}, {INT32_MAX, 1}}) {
    EXPECT_EQ(dc.getPixel(x, y), gdi::kInvalidColor) << x << ',' << y;
    EXPECT_EQ(dc.setPixel(x, y, 0x000000FF), gdi::kInvalidColor) << x << ',' << y;
    EXPECT_FALSE(dc.setPixelV(x, y, 0x000000FF));
  }
  EXPECT_TRUE(test_support::samePicture(s, before));
}

TEST(Pixels, InsideTheSurfaceRoundTripsTheColour) {
  gdi::Surface s = *gdi::Surface::create(4, 3);
  gdi::DC dc(s);
  // setPixel answers with the colour it set, which here is exactly the one asked for.
  EXPECT_EQ(dc.setPixel(3, 2, 0x00123456), 0x00123456u);
  EXPECT_EQ(dc.getPixel(3, 2), 0x00123456u);
  // A ColorRef is 0x00BBGGRR, so 0x00123456 has red 0x56, green 0x34 and blue 0x12. The buffer
  // keeps 0x00RRGGBB, which gives 0x00563412.
  EXPECT_EQ(s.at(3, 2), 0x00563412u) << "the buffer holds 0x00RRGGBB";
}

// Negative sides are refused, and so are huge sizes. 2^15 x 2^14 is 2^29 pixels, or 2^31 bytes at
// four bytes a pixel. A zero side is allowed and the other side is kept, so create(0, 7) still
// reports height 7.
TEST(Surface, SizesThatCannotBeHadAreRefused) {
  EXPECT_FALSE(gdi::Surface::create(-1, 5));
  EXPECT_FALSE(gdi::Surface::create(5, -1));
  EXPECT_FALSE(gdi::Surface::create(INT32_MAX, INT32_MAX));
  EXPECT_FALSE(gdi::Surface::create(1 << 15, 1 << 14));
  ASSERT_TRUE(gdi::Surface::create(0, 0));
  EXPECT_EQ(gdi::Surface::create(0, 7)->height(), 7);
}

// An OLE colour and the ColorRef it must translate to, with nullopt where translation must fail.
struct OleCase {
  gdi::OleColor in;
  std::optional<gdi::ColorRef> out;
};

// gtest finds this PrintTo by argument-dependent lookup when it prints a case. Only the input is
// shown, as upper-case hex.
void PrintTo(const OleCase& c, std::ostream* os) {
  *os << std::hex << std::uppercase << "0x" << c.in << std::dec;
}

class OleColorTranslation : public ::testing::TestWithParam<OleCase> {};

// A high byte of 0 passes the colour through unchanged. A high byte of 0x80 looks up systemColor
// with the low index, and anything else fails.
TEST_P(OleColorTranslation, PlainAndSystemColours) {
  EXPECT_EQ(gdi::translateOleColor(GetParam().in), GetParam().out);
}

// 0x80000019 is index 25, the one gap among the known indices. 0x8000001F is 31, one past the
// last. 0x80000100 sets a bit above the index byte and fails as well.
INSTANTIATE_TEST_SUITE_P(
    Colours, OleColorTranslation,
    ::testing::Values(OleCase{0x00000000, 0x00000000}, OleCase{0x00FFFFFF, 0x00FFFFFF},
                      OleCase{0x00123456, 0x00123456},
                      // system colours resolve through the table
                      OleCase{0x8000000F, gdi::systemColor(15)}, OleCase{0x80000010, gdi::systemColor(16)},
                      OleCase{0x80000014, gdi::systemColor(20)}, OleCase{0x80000015, gdi::systemColor(21)},
                      // unknown system indices and high bytes other than 0 and 0x80 fail
                      OleCase{0x80000019, std::nullopt}, OleCase{0x8000001F, std::nullopt},
                      OleCase{0x800000FF, std::nullopt}, OleCase{0x80000100, std::nullopt},
                      OleCase{0x01000000, std::nullopt}, OleCase{0x7F000000, std::nullopt},
                      OleCase{0x81000000, std::nullopt}, OleCase{0xFFFFFFFF, std::nullopt}),
                         test_support::PrintedName());

// Indices 0 to 30 resolve except 25. Index 25, one past the top (31), a negative index and 255 do
// not.
TEST(SystemColors, KnownIndicesResolveAndOthersDoNot) {
  for (int i = 0; i <= 30; ++i) {
    if (i == 25) continue;
    EXPECT_TRUE(gdi::systemColor(i)) << i;
  }
  for (int i : {-1, 25, 31, 255}) EXPECT_FALSE(gdi::systemColor(i)) << i;
}

// A lattice recoloured over a surface whose pixels take in turn the colour looked
// for, the same with the byte above the colour set (which is not part of it), and
// another; widths around the four-pixel steps, and lattices that reach past the
// surface's edges.
struct LatticeCase {
  // first is both the starting x and the starting y of the lattice. lastX and lastY are the
  // largest coordinates it may reach, inclusive.
  int width, height, first, lastX, lastY;
};

void PrintTo(const LatticeCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " from " << c.first << " to " << c.lastX << "," << c.lastY;
}

class LatticeRecolour : public ::testing::TestWithParam<LatticeCase> {};

// The expectation replaces the whole pixel with kTo, so a matching pixel whose top byte was 0xFF
// also ends up as 0x00000000.
TEST_P(LatticeRecolour, ChangesOnlyTheLookedForColourOnTheLattice) {
  const LatticeCase c = GetParam();
  // kOther differs from kFrom only by one in its lowest byte.
  constexpr std::uint32_t kFrom = 0x00D1D1D1, kTo = 0x00000000, kOther = 0x00D1D1D2;
  gdi::Surface s = *gdi::Surface::create(c.width, c.height);
  auto original = [&](int x, int y) {
    // (x + 2y) % 3 cycles the three kinds along each row and shifts them by two every row. Row 0
    // runs kFrom, kFrom with top byte, kOther. Row 1 starts kOther, kFrom, kFrom with top byte.
    // Each kind therefore falls on lattice points.
    const int k = (x + 2 * y) % 3;
    return k == 0 ? kFrom : k == 1 ? (kFrom | 0xFF000000u) : kOther;
  };
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) s.at(x, y) = original(x, y);
  gdi::recolourLattice(s, c.first, c.lastX, c.lastY, kFrom, kTo);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // x >= first is tested first, so x - first is never negative and % 2 gives 0 or 1 even when
      // first is negative.
      const bool onLattice = x >= c.first && y >= c.first && x <= c.lastX && y <= c.lastY &&
                             (x - c.first) % 2 == 0 && (y - c.first) % 2 == 0;
      const bool matches = (original(x, y) & 0x00FFFFFFu) == kFrom;
      ASSERT_EQ(s.at(x, y), onLattice && matches ? kTo : original(x, y)) << x << ", " << y;
    }
}

// {8, 8, -3, 20, 20} starts before the surface and ends past it, so only odd coordinates (-3, -1,
// 1, ...) are on the lattice. {6, 6, 4, 2, 2} ends before it starts, so nothing may change.
INSTANTIATE_TEST_SUITE_P(Lattices, LatticeRecolour,
                         ::testing::Values(LatticeCase{1, 1, 0, 0, 0}, LatticeCase{5, 4, 2, 3, 2},
                                           LatticeCase{9, 7, 2, 7, 5}, LatticeCase{10, 9, 3, 7, 6},
                                           LatticeCase{12, 5, 2, 10, 3}, LatticeCase{13, 6, 3, 10, 3},
                                           LatticeCase{16, 3, 0, 15, 2}, LatticeCase{8, 8, -3, 20, 20},
                                           LatticeCase{8, 8, -2, 7, 7}, LatticeCase{6, 6, 4, 2, 2}),
                         test_support::PrintedName());

}  // namespace
