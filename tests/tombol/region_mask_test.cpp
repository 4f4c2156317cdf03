// The window region of each drawing type against the reference rasteriser's own
// regions (regions/*.gdi, drawn by the reference GDI beside them: white inside).

#include <gtest/gtest.h>

#include "controls/tombol/tombol_layout.h"
#include "tests/support/reference_picture.h"

namespace {

struct RegionCase {
  const char* name;
  std::int32_t type;
  int w, h;
  const char* picture;  // regions/<picture>.png or .ppm
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class RegionMask : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionMask, MatchesTheReference) {
  const RegionCase& c = GetParam();
  // TINTARO_SOURCE_DIR joins the path as a string literal, so the pictures are read from the
  // source tree; readReferencePicture adds .png or .ppm.
  const std::string path = TINTARO_SOURCE_DIR "/tests/tombol/regions/" + std::string(c.picture);
  std::string error;
  const std::optional<gdi::Surface> mask = test_support::readReferencePicture(path, &error);
  ASSERT_TRUE(mask) << error;
  // The size checks come first so that the pixel loop below stays inside the mask.
  ASSERT_EQ(mask->width(), c.w);
  ASSERT_EQ(mask->height(), c.h);
  const gdi::Region region = tombol::buildRegion(c.type, c.w, c.h);
  int wrong = 0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (region.contains(x, y) != (mask->at(x, y) != 0) && ++wrong <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
  EXPECT_EQ(wrong, 0);
}

// The types with no cut share the plain rectangle picture, types 1 and 14 share the corner
// picture, and type 13 is also checked at an odd height and a square size.
INSTANTIATE_TEST_SUITE_P(
    Types, RegionMask,
    testing::Values(RegionCase{"Type1", 1, 83, 28, "corners_83x28"}, RegionCase{"Type2", 2, 83, 28, "rect_83x28"},
                    RegionCase{"Type3", 3, 83, 28, "three_at_corners_83x28"},
                    RegionCase{"Type4", 4, 83, 28, "three_at_corners_83x28"},
                    RegionCase{"Type5", 5, 83, 28, "two_corners_83x28"}, RegionCase{"Type6", 6, 83, 28, "rect_83x28"},
                    RegionCase{"Type7", 7, 83, 28, "rect_83x28"}, RegionCase{"Type8", 8, 83, 28, "rect_83x28"},
                    RegionCase{"Type9", 9, 83, 28, "rect_83x28"}, RegionCase{"Type10", 10, 83, 28, "rect_83x28"},
                    RegionCase{"Type11", 11, 83, 28, "rect_83x28"}, RegionCase{"Type12", 12, 83, 28, "rect_83x28"},
                    RegionCase{"Type13", 13, 83, 28, "ellipse_83x28"},
                    RegionCase{"Type13OddHeight", 13, 84, 29, "ellipse_84x29"},
                    RegionCase{"Type13Round", 13, 40, 40, "ellipse_40x40"},
                    RegionCase{"Type14", 14, 83, 28, "corners_83x28"}),
    [](const testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.name); });

}  // namespace
