// Geometry of the button: focus boxes and window regions per drawing type, the
// caption box for each picture position, and the picture spot beside it.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "controls/tombol/tombol_layout.h"

using tombol::TombolLayout;

namespace {

// --- focus box and region -------------------------------------------------------------

struct TypeGeometryCase {
  const char* name;
  std::int32_t type;
  gdi::Rect focusBox;                        // for a 20 x 10 client rectangle
  std::set<std::pair<int, int>> cutPixels;  // pixels of the rectangle not in the region
};

void PrintTo(const TypeGeometryCase& c, std::ostream* os) { *os << c.name; }

class TypeGeometry : public testing::TestWithParam<TypeGeometryCase> {};

TEST_P(TypeGeometry, FocusBoxAndRegion) {
  const TypeGeometryCase& c = GetParam();
  EXPECT_EQ(tombol::focusBoxFor(c.type, 20, 10), c.focusBox);
  const gdi::Region region = tombol::buildRegion(c.type, 20, 10);
  std::set<std::pair<int, int>> cut;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      if (!region.contains(x, y)) cut.insert({x, y});
  EXPECT_EQ(cut, c.cutPixels);
  EXPECT_FALSE(region.contains(20, 0));
  EXPECT_FALSE(region.contains(0, 10));
}

const std::set<std::pair<int, int>> kNoCut;
const std::set<std::pair<int, int>> kFourCorners{{0, 0}, {19, 0}, {0, 9}, {19, 9}};
const std::set<std::pair<int, int>> kThreeAtEachCorner{{0, 0},  {1, 0},  {0, 1},  {19, 0}, {18, 0}, {19, 1},
                                                       {0, 9},  {1, 9},  {0, 8},  {19, 9}, {18, 9}, {19, 8}};
constexpr gdi::Rect kInset4{4, 4, 16, 6};
constexpr gdi::Rect kInset3{3, 3, 17, 7};

INSTANTIATE_TEST_SUITE_P(
    Table, TypeGeometry,
    testing::Values(TypeGeometryCase{"Type1", 1, kInset4, kFourCorners},
                    TypeGeometryCase{"Type2", 2, kInset4, kNoCut},
                    TypeGeometryCase{"Type3", 3, kInset4, kThreeAtEachCorner},
                    TypeGeometryCase{"Type4", 4, kInset4, kThreeAtEachCorner},
                    TypeGeometryCase{"Type5", 5, kInset4, {{0, 9}, {19, 0}}},
                    TypeGeometryCase{"Type6", 6, kInset4, kNoCut},
                    TypeGeometryCase{"Type7", 7, kInset3, kNoCut},
                    TypeGeometryCase{"Type11", 11, kInset3, kNoCut},
                    TypeGeometryCase{"Type14", 14, gdi::Rect{6, 6, 16, 6}, kFourCorners},
                    TypeGeometryCase{"TypeOutsideRange", 15, kInset4, kNoCut}),
    [](const testing::TestParamInfo<TypeGeometryCase>& info) { return std::string(info.param.name); });

TEST(TypeGeometry, Type13IsTheInscribedEllipse) {
  EXPECT_EQ(tombol::focusBoxFor(13, 20, 10), kInset3);
  EXPECT_EQ(tombol::buildRegion(13, 20, 10), gdi::Region::ellipse(0, 0, 20, 10));
}

// --- caption and picture ----------------------------------------------------------------

// Every caption measures 30 x 12 from the box's top-left corner, whatever its box.
gdi::Rect measure30x12(const QString&, const gdi::Rect& box) { return {box.left, box.top, box.left + 30, box.top + 12}; }

struct CaptionCase {
  const char* name;
  std::int32_t position;
  const char* caption;
  gdi::Rect captionBox;
  int picX, picY;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class CaptionLayout : public testing::TestWithParam<CaptionCase> {};

// An 83 x 28 button with a 16 x 10 picture.
TEST_P(CaptionLayout, BoxesAndSpot) {
  const CaptionCase& c = GetParam();
  TombolLayout l;
  l.setClientSize(83, 28, 2);
  l.picW = 16;
  l.picH = 10;
  l.layoutCaption(QString::fromLatin1(c.caption), c.position, true, measure30x12);
  EXPECT_EQ(l.captionBox, c.captionBox);
  EXPECT_EQ(l.pressedCaptionBox,
            (gdi::Rect{c.captionBox.left + 1, c.captionBox.top + 1, c.captionBox.right + 1, c.captionBox.bottom + 1}));
  EXPECT_EQ(l.captionWidth, 30);
  EXPECT_EQ(l.captionHeight, 12);
  EXPECT_EQ(l.picX, c.picX);
  EXPECT_EQ(l.picY, c.picY);
}

// Left of the caption: start (17, 1), measured right 47, moved right (83-47)/2 = 18,
// down (28-13)/2 = 7; the picture sits 4 pixels left of the caption, centred in height.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionLayout,
    testing::Values(CaptionCase{"PictureLeft", 0, "Cek", {35, 8, 65, 20}, 15, 9},
                    // start (1, 1): moved right (83-31-16-4)/2 = 16
                    CaptionCase{"PictureRight", 1, "Cek", {17, 8, 47, 20}, 51, 9},
                    // start (1, 11): moved right 26, down (28-23)/2 = 2
                    CaptionCase{"PictureAbove", 2, "Cek", {27, 13, 57, 25}, 33, 1},
                    // start (1, 1): moved down (28-13-10-4)/2 = 0
                    CaptionCase{"PictureBelow", 3, "Cek", {27, 1, 57, 13}, 33, 15},
                    CaptionCase{"PictureUnderCaption", 4, "Cek", {27, 8, 57, 20}, 33, 9},
                    CaptionCase{"BlankCaptionCentresThePicture", 0, "   ", {35, 8, 65, 20}, 33, 9}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

TEST(CaptionLayout, UnknownPositionKeepsThePreviousBoxAndSpot) {
  TombolLayout l;
  l.setClientSize(83, 28, 2);
  l.picW = 16;
  l.picH = 10;
  l.layoutCaption(QStringLiteral("Cek"), 4, true, measure30x12);
  const int picX = l.picX, picY = l.picY;
  l.layoutCaption(QStringLiteral("Cek"), 7, true, measure30x12);
  // measured from the previous box (27, 8): no move for an unknown position
  EXPECT_EQ(l.captionBox, (gdi::Rect{27, 8, 57, 20}));
  EXPECT_EQ(l.picX, picX);
  EXPECT_EQ(l.picY, picY);
}

TEST(CaptionLayout, NegativeRemaindersTruncateTowardZero) {
  // A caption wider than the button: (20 - 31) / 2 moves left by 5, not 6.
  TombolLayout l;
  l.setClientSize(20, 10, 2);
  l.layoutCaption(QStringLiteral("Panjang"), 4, false, measure30x12);
  EXPECT_EQ(l.captionBox, (gdi::Rect{-4, 0, 26, 12}));
}

}  // namespace
