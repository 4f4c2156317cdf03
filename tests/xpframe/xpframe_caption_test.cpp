// Where the caption lands in the header band. Text shapes are the font engine's, so
// the caption is located by comparing a frame with and without it: the pixels that
// differ must all have the caption colour and lie in the box the placement rule gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "controls/xpframe/xp_frame.h"
#include "platform/gdi/rounding.h"
#include "platform/resources/program_bitmaps.h"
#include "tests/support/picture_difference.h"
#include "tests/support/qt_printers.h"

namespace {

// Every pixel that differs between the frames with and without a caption must resolve to this
// colour.
constexpr gdi::OleColor kTextColour = 0x00C0FFC0;

struct CaptionCase {
  const char* name;
  QString caption;
  int alignment;
  bool icon;
  int widthTwips;  // not always a whole number of pixels
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

// Both frames get identical settings apart from the caption. The height of 60 * 15 twips is 60
// pixels at 15 twips per pixel, the same scale the test uses to divide the width.
void setUp(xpframe::XPFrame& frame, const CaptionCase& c, const QString& caption) {
  frame.initProperties();
  frame.surface().setSizeTwips(c.widthTwips, 60 * 15);
  frame.setTextColor(kTextColour);
  frame.setCaptionAlignment(c.alignment);
  if (c.icon) frame.setIconResID(resources::kFrameIconId);
  frame.setCaption(caption);
}

class CaptionPlacement : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionPlacement, DrawnInTheBoxOfItsAlignment) {
  const CaptionCase& c = GetParam();
  // With everything else equal, the pixels that differ between these two frames are exactly the
  // caption's.
  xpframe::XPFrame with, without;
  setUp(with, c, c.caption);
  setUp(without, c, QString());

  // The box from the placement rule, measured with the caption font.
  gdi::DC& dc = with.surface().hdc();
  const gdi::Size text = dc.textExtent(c.caption);
  const int letter = dc.textExtent("A").cx;
  ASSERT_GT(text.cx, 0);
  const double width = c.widthTwips / 15.0;
  const int headerHeight = with.headerHeight();
  int x = 0;
  // Alignment 2 centres the caption. Alignment 0 starts it one letter in, or one letter plus the
  // header height when there is an icon. Any other value, including 1, 3 and -1, ends it one
  // letter before the right edge. For example, a width of 3007 twips is 200.47 pixels, so a
  // 90-pixel caption centres at roundHalfEven(55.23) = 55.
  if (c.alignment == 2) x = gdi::roundHalfEven((width - text.cx) / 2.0);
  else if (c.alignment == 0) x = c.icon ? letter + headerHeight : letter;
  else x = gdi::roundHalfEven(width - text.cx - letter);
  // The caption is centred vertically in the header band, using the same half-even rounding.
  const int y = gdi::roundHalfEven((headerHeight - text.cy) / 2.0);

  const gdi::Surface& a = with.surface().image();
  const gdi::Surface& b = without.surface().image();
  const std::uint32_t ink = gdi::toPixel(gdi::resolveColour(kTextColour, gdi::Untranslatable::AllBitsSet));
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, wrongColour = 0;
  for (int py = 0; py < a.height(); ++py)
    for (int px = 0; px < a.width(); ++px) {
      // Whole 32-bit values decide whether a pixel differs, but only its RGB part is checked
      // against the ink.
      if (a.at(px, py) == b.at(px, py)) continue;
      if ((a.at(px, py) & 0xFFFFFF) != ink) ++wrongColour;
      left = std::min(left, px), right = std::max(right, px);
      top = std::min(top, py), bottom = std::max(bottom, py);
    }
  ASSERT_NE(left, INT_MAX) << "no caption pixels";
  EXPECT_EQ(wrongColour, 0);
  // A centred caption wider than the frame has a negative x and is clipped at 0, so the leftmost
  // ink is bounded from 0 and must fall within one letter width of that start.
  EXPECT_GE(left, std::max(x, 0));
  EXPECT_LT(left, std::max(x, 0) + letter) << "caption starts away from its left edge " << x;
  EXPECT_LT(right, x + text.cx);
  EXPECT_GE(top, y);
  EXPECT_LT(bottom, y + text.cy);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, CaptionPlacement,
    ::testing::Values(CaptionCase{"Left", "Tes Buta Warna", 0, false, 200 * 15},
                      CaptionCase{"LeftAfterIcon", "Tes Buta Warna", 0, true, 200 * 15},
                      CaptionCase{"Centred", "Tes Buta Warna", 2, false, 200 * 15},
                      CaptionCase{"CentredFractionalWidth", "Tes Buta Warna", 2, true, 200 * 15 + 7},
                      CaptionCase{"RightForOne", "Tes Buta Warna", 1, false, 200 * 15},
                      CaptionCase{"RightForThree", "Tes Buta Warna", 3, true, 200 * 15 + 7},
                      CaptionCase{"RightForNegative", "Tes Buta Warna", -1, false, 200 * 15},
                      CaptionCase{"CentredWiderThanFrame", "Tes Buta Warna - 12 of 38 plates", 2, false, 80 * 15},
                      CaptionCase{"WindowLeadingSpaces", "  Tintaro - TarvexLab Software", 0, false, 465 * 15}),
    [](const auto& info) { return std::string(info.param.name); });

// Style other than 0 draws no band, caption or icon.
TEST(CaptionPlacement, NoHeaderOutsideStyleZero) {
  // Both frames use style 1. One keeps the default caption and gains an icon, the other has
  // neither, and their pictures must still be identical.
  xpframe::XPFrame plain, captioned;
  for (auto* f : {&plain, &captioned}) {
    f->initProperties();
    f->surface().setSizePixels(120, 40);
    f->setStyle(1);
  }
  plain.setCaption(QString());
  captioned.setIconResID(resources::kFrameIconId);
  EXPECT_TRUE(test_support::samePicture(captioned.surface().image(), plain.surface().image()));
}

}  // namespace
