// The repaint's own rules beyond the outline pictures: size and square rules with
// their nested repaint, border colours written by the styles, pressed by Value, the
// hand cursor, focus dots, mask, picture placement and grey passes.

#include <gtest/gtest.h>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "tests/tombol_tarvex/tombol_tarvex_recording_site.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_difference.h"

using tombol_tarvex::ButtonShape;
using tombol_tarvex::ButtonStyle;
using tombol_tarvex::ButtonStyleColors;
using tombol_tarvex::DropDown;
using tombol_tarvex::TombolTarvex;

namespace {

// Fixture for the repaint tests. It wires a recording site, loads the default properties, empties
// the caption and sizes the surface in pixels (100 x 30 by default). With no caption, no text
// pixels land in the images the tests read.
struct Button {
  RecordingSite site;
  TombolTarvex b;
  explicit Button(int w = 100, int h = 30) {
    b.setSite(&site);
    b.initProperties();
    b.setCaption(QString());
    b.surface().setSizePixels(w, h);
  }
  // Reads the surface image at (x, y) and converts the stored pixel to a ColorRef, so it compares
  // directly with gdi::rgb values and the hex colours used in these tests.
  gdi::ColorRef pixel(int x, int y) const { return gdi::fromPixel(b.surface().image().at(x, y)); }
};

// A shape number, the size requested in twips, and the twip size the surface must settle on.
struct SizeCase {
  std::int32_t shape;
  int wTwips, hTwips;
  int expectW, expectH;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << "shape " << c.shape << ' ' << c.wTwips << "x" << c.hTwips << " twips";
}

class SizeRules : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeRules, HoldMinimumAndSquareShapes) {
  const SizeCase& c = GetParam();
  Button t;
  t.b.setButtonShape(ButtonShape(c.shape));
  t.b.surface().setSizeTwips(c.wTwips, c.hTwips);
  EXPECT_EQ(t.b.surface().widthTwips(), c.expectW);
  EXPECT_EQ(t.b.surface().heightTwips(), c.expectH);
  // The image size is the twip size divided by 15, so 735 twips gives 49 pixels. Every case uses
  // multiples of 15, so the division is exact.
  EXPECT_EQ(t.b.surface().image().width(), c.expectW / 15);
  EXPECT_EQ(t.b.surface().image().height(), c.expectH / 15);
}

// 375 twips (25 pixels) is the minimum in both directions, so shape 0 asked for 200 x 200 ends at
// 375 x 375. Shapes 2, 5, 11 and 12 set the height equal to the width: shape 2 at 1455 x 375
// becomes 1455 x 1455, and shape 5 at 375 x 1455 becomes 375 x 375. Shapes 0 and 1 keep their
// proportions.
INSTANTIATE_TEST_SUITE_P(Table, SizeRules,
                         testing::Values(SizeCase{1, 735, 735, 735, 735}, SizeCase{0, 1455, 375, 1455, 375},
                                         SizeCase{2, 1455, 375, 1455, 1455}, SizeCase{5, 375, 1455, 375, 375},
                                         SizeCase{0, 200, 200, 375, 375}, SizeCase{1, 200, 900, 375, 900},
                                         SizeCase{11, 100, 50, 375, 375}, SizeCase{12, 600, 450, 600, 600}),
                         test_support::PrintedName());

// Both buttons end at 25 x 25 by different routes. The 20 x 20 request is raised to 25 by the
// minimum, which resizes again inside the first resize's repaint. The other button asks for 25
// directly. The two images must match pixel for pixel.
TEST(SizeRules, GrownButtonLooksLikeOneMadeAtThatSize) {
  // The nested repaint of a size change must not leave a stray line from where it
  // left the pen in the outer run's rectangle border.
  Button grown(60, 30);
  grown.b.setButtonStyle(ButtonStyle::Flat);
  // Hover is decided by the site's pointer, not by the mouseMove arguments, so the pointer is set
  // before the move.
  grown.site.pointer = {5, 5};
  grown.b.mouseMove(0, 0, 5, 5);  // hover band ends far from the origin
  grown.b.surface().setSizePixels(20, 20);

  Button direct(60, 30);
  direct.b.setButtonStyle(ButtonStyle::Flat);
  direct.site.pointer = {5, 5};
  direct.b.mouseMove(0, 0, 5, 5);
  direct.b.surface().setSizePixels(25, 25);

  // Confirms that the minimum really raised the grown button to 25 before the two pictures are
  // compared.
  ASSERT_EQ(grown.b.surface().image().width(), 25);
  EXPECT_TRUE(test_support::samePicture(grown.b.surface().image(), direct.b.surface().image()));
}

// A style and scheme applied with the button enabled or disabled, and the three border colours
// that must be left in the properties afterwards.
struct BorderCase {
  std::int32_t style;
  std::int32_t scheme;
  bool enabled;
  gdi::OleColor rest, hover, pressed;
};

void PrintTo(const BorderCase& c, std::ostream* os) {
  *os << "style " << c.style << " scheme " << c.scheme << (c.enabled ? " enabled" : " disabled");
}

class StyleBorderColours : public testing::TestWithParam<BorderCase> {};

TEST_P(StyleBorderColours, AreWrittenByEveryRepaint) {
  const BorderCase& c = GetParam();
  Button t;
  // Starts from None and sets every border to kKeep, so a style that writes no border leaves that
  // marker value visible.
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setBackColor(0x00010101);
  t.b.setBackColorHover(0x00020202);
  t.b.setBackColorPressed(0x00030303);
  t.b.setBorderColor(0x00ABCDEF);
  t.b.setBorderColorHover(0x00ABCDEF);
  t.b.setBorderColorPressed(0x00ABCDEF);
  // Scheme and enabled state are set before the style, so they are in force when the style is
  // applied.
  t.b.setButtonStyleColors(ButtonStyleColors(c.scheme));
  t.b.setEnabled(c.enabled);
  t.b.setButtonStyle(ButtonStyle(c.style));
  if (c.style == 8 || c.style == 3) {  // these read the background colours; give them back
    t.b.setBackColor(0x00010101);
    t.b.setBackColorHover(0x00020202);
    t.b.setBackColorPressed(0x00030303);
  }
  EXPECT_EQ(t.b.borderColor(), c.rest);
  EXPECT_EQ(t.b.borderColorHover(), c.hover);
  EXPECT_EQ(t.b.borderColorPressed(), c.pressed);
}

// Marker border colour: a case that expects it means the style leaves that border as it was set.
constexpr gdi::OleColor kKeep = 0x00ABCDEF;
// Styles 0 and 9 leave all three borders alone. Style 3 copies BackColor into the resting border
// only, and style 8 copies all three background colours. Disabled styles 6, 7 and 8 change only
// the resting border, and style 6 disabled under scheme 0 writes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StyleBorderColours,
    testing::Values(BorderCase{0, 1, true, kKeep, kKeep, kKeep}, BorderCase{9, 1, true, kKeep, kKeep, kKeep},
                    BorderCase{1, 1, true, 0x80000015, 0x80000015, 0x80000014},
                    BorderCase{2, 1, true, 0x80000015, 0x80000015, 0x80000014},
                    BorderCase{3, 1, true, 0x00010101, 0x80000015, 0x80000014},
                    BorderCase{4, 1, true, 0x80000010, 0x80000010, 0x80000010},
                    BorderCase{5, 1, true, 0x8000000F, 0, 0}, BorderCase{6, 3, true, 0, 0, 0},
                    BorderCase{6, 3, false, 0x008DABAB, 0, 0}, BorderCase{6, 0, false, 0, 0, 0},
                    BorderCase{7, 1, true, 0x008F8F8E, 0x00B17F3C, 0x005C411D},
                    BorderCase{7, 1, false, 0x00B5B2AD, 0x00B17F3C, 0x005C411D},
                    BorderCase{8, 1, true, 0x00010101, 0x00020202, 0x00030303},
                    BorderCase{8, 1, false, 0x00A4B6B7, 0x00020202, 0x00030303}),
    [](const testing::TestParamInfo<BorderCase>& i) {
      // The name joins style, scheme and enabled state, for example style6_scheme3_disabled,
      // because several style and scheme pairs appear twice.
      return "style" + std::to_string(i.param.style) + "_scheme" + std::to_string(i.param.scheme) +
             (i.param.enabled ? "_enabled" : "_disabled");
    });

// The border colour that the disabled Flat repaint writes is also what writeProperties saves: the
// same 0x008DABAB as the table's style 6 disabled case. The read falls back to 0 if the key is
// missing, so that case fails too.
TEST(StyleBorderColours, DisabledStyle6PersistsItsPaintedBorder) {
  Button t;
  t.b.setButtonStyle(ButtonStyle::Flat);
  t.b.setEnabled(false);
  forms::PropertyBag bag;
  t.b.writeProperties(bag);
  EXPECT_EQ(bag.read(QStringLiteral("BorderColor"), 0).toInt(), 0x008DABAB);
}

// Value draws the button pressed only once ButtonType is 1. Switching the type after Value was set
// still picks the value up.
TEST(PressedByValue, ToggleThatIsOnIsDrawnPressed) {
  Button t;
  t.b.setValue(true);
  EXPECT_FALSE(t.b.state().isDown);  // a push button ignores Value
  t.b.setButtonType(1);
  EXPECT_TRUE(t.b.state().isDown);
  t.b.setValue(false);
  EXPECT_TRUE(t.b.state().isDown);  // the repaint never releases
}

// HandPointer, focus, pressed and hovered inputs, and whether the repaint must request the hand
// cursor from the site.
struct CursorCase {
  bool handPointer, focus, down, over;
  bool hand;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
  *os << (c.handPointer ? "hand pointer" : "arrow") << (c.focus ? " focus" : "") << (c.down ? " down" : "")
      << (c.over ? " over" : "") << (c.hand ? " shows hand" : " shows arrow");
}

class HandCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(HandCursor, ShownWhenFocusedOrHoveredAndNotPressed) {
  const CursorCase& c = GetParam();
  Button t;
  t.b.setHandPointer(c.handPointer);
  if (c.over) {
    t.site.pointer = {1, 1};
    t.b.mouseMove(0, 0, 1, 1);
  }
  if (c.focus) t.b.gotFocus();
  if (c.down) t.b.mouseDown(1, 0, 1, 1);
  // Cursor requests made during setup are discarded, so only the explicit repaint is measured.
  t.site.cursors.clear();
  t.b.repaint();
  // A repaint that requests no cursor counts as showing the arrow.
  EXPECT_EQ(!t.site.cursors.empty(), c.hand);
  if (c.hand) {
    EXPECT_EQ(t.site.cursors.back(), forms::CursorKind::Hand);
  }
}

// HandPointer alone shows nothing. Hover shows the hand unless the button is down. A focused
// button shows it even while down.
INSTANTIATE_TEST_SUITE_P(Table, HandCursor,
                         testing::Values(CursorCase{false, true, false, true, false},
                                         CursorCase{true, false, false, false, false},
                                         CursorCase{true, false, false, true, true},
                                         CursorCase{true, false, true, true, false},
                                         CursorCase{true, true, true, false, true},
                                         CursorCase{true, true, false, false, true}),
                         test_support::PrintedName());

// Width and height in pixels. 49 x 49 and 25 x 26 cover odd sizes and mixed parities.
class FocusDots : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FocusDots, NeverTouchTheOuterRowsAndColumns) {
  const auto [w, h] = GetParam();
  Button t(w, h);
  // Every pixel carries the focus outline's colour, so the lattice shows whole.
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setBackColor(0x00D1D1D1);
  t.b.setBorderColor(0x00D1D1D1);
  t.b.gotFocus();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      // The first two columns and rows and the last column and row must stay untouched.
      const bool edge = x < 2 || y < 2 || x == w - 1 || y == h - 1;
      // Two interleaved grids: odd-odd points from 3 to w-3 and h-3, and even-even points up to
      // w-2 and h-2. On 100 x 30, (2,2) and (3,3) are dotted but (1,1) is not.
      const bool onLattice = (x % 2 == 1 && y % 2 == 1 && x >= 3 && y >= 3 && x <= w - 3 && y <= h - 3) ||
                             (x % 2 == 0 && y % 2 == 0 && x <= w - 2 && y <= h - 2);
      // A value of 0 is black. Only lattice pixels off the edge are black; every other pixel keeps
      // 0x00D1D1D1.
      ASSERT_EQ(t.pixel(x, y) == 0, !edge && onLattice) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FocusDots,
                         testing::Values(std::pair{100, 30}, std::pair{49, 49}, std::pair{25, 26}),
                         test_support::PrintedName());

TEST(FocusDots, DiamondFirstDotsEveryOddRowOfTheOutlineColour) {
  // The diamond blackens its focus outline by colour on the odd rows from the third
  // column to the third from the right, so any other pixel of that colour there (a
  // caption's, a picture's, the background's) turns black as well.
  Button t(25, 25);
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setButtonShape(ButtonShape::Diamond);
  t.b.setBackColor(0x00D1D1D1);
  t.b.setBorderColor(0x00D1D1D1);
  t.b.gotFocus();
  const int w = 25;
  const int h = 25;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      // On 25 x 25 this blackens x from 2 to 23 on rows 1, 3, up to 23. Unlike the rectangular
      // case, row 1 is included.
      const bool oddRow = y % 2 == 1 && x >= 2 && x <= w - 2;
      // Here the even-even grid also starts at 2 rather than 0.
      const bool onLattice = (x % 2 == 1 && y % 2 == 1 && x >= 3 && y >= 3 && x <= w - 3 && y <= h - 3) ||
                             (x % 2 == 0 && y % 2 == 0 && x >= 2 && y >= 2 && x <= w - 2 && y <= h - 2);
      ASSERT_EQ(t.pixel(x, y) == 0, oddRow || onLattice) << x << ", " << y;
    }
}

// With the Solid scheme, the mask colour follows BackColor and the mask picture equals the painted
// image. The Transparent scheme instead switches the surface's back style.
TEST(RepaintFinish, MaskFollowsBackgroundAndImage) {
  Button t;
  t.b.setButtonStyleColors(ButtonStyleColors::Solid);
  t.b.setBackColor(0x00123456);
  EXPECT_EQ(t.b.surface().maskColor(), 0x00123456u);
  ASSERT_TRUE(t.b.surface().maskPicture().has_value());
  EXPECT_TRUE(t.b.surface().maskPicture()->toImage() == t.b.surface().image().toImage());
  t.b.setButtonStyleColors(ButtonStyleColors::Transparent);
  EXPECT_EQ(t.b.surface().backStyle(), forms::BackStyle::Transparent);
}

// foreColor holds the last colour the repaint used: first the border colour, then the focus
// outline colour, then black once the drop-down mark is drawn.
TEST(RepaintFinish, ForeColourIsTheLastColourSet) {
  Button t(97, 25);
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setBorderColor(0x00112233);
  EXPECT_EQ(t.b.surface().foreColor(), 0x00112233u);
  t.b.gotFocus();
  EXPECT_EQ(t.b.surface().foreColor(), 0x00D1D1D1u);
  t.b.setDropDown(DropDown::Right);
  EXPECT_EQ(t.b.surface().foreColor(), 0u);
}

// A w x h surface filled with c, wrapped as a shared const picture.
gdi::Picture solidPicture(int w, int h, gdi::ColorRef c) {
  return std::make_shared<const gdi::Surface>(*gdi::Surface::create(w, h, c));
}

// Alignment and picture size, and the x, y the picture box must get on a 97 x 25 button.
struct PlacementCase {
  std::int32_t alignment;
  int picW, picH;
  int x, y;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << "alignment " << c.alignment << ' ' << c.picW << "x" << c.picH;
}

class PicturePlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(PicturePlacement, FollowsAlignmentOn97By25) {
  const PlacementCase& c = GetParam();
  Button t(97, 25);
  t.b.setPictureAlignment(c.alignment);
  t.b.setPicture(solidPicture(c.picW, c.picH, 0x00FF0000));
  EXPECT_EQ(t.b.pictureBox(), (tombol_tarvex::LayoutBox{c.x, c.y, c.picW, c.picH}));
}

// Alignment 1 places a 16-pixel picture 5 pixels from the left, and alignment 3 places it 5 from
// the right (97 - 16 - 5 = 76). A 32 x 32 picture on a 25-pixel-high button rises above the top at
// y = -4.
INSTANTIATE_TEST_SUITE_P(Table, PicturePlacement,
                         testing::Values(PlacementCase{2, 32, 32, 32, -4}, PlacementCase{0, 16, 16, 40, 4},
                                         PlacementCase{1, 16, 16, 5, 4}, PlacementCase{3, 16, 16, 76, 4},
                                         PlacementCase{4, 16, 16, 40, 4}, PlacementCase{4, 10, 10, 44, 10},
                                         PlacementCase{2, 16, 15, 40, 5}),
                         test_support::PrintedName());

// An unknown alignment leaves the last place in effect. Clearing the picture keeps x and y but
// zeroes the width and height.
TEST(PicturePlacement, RemovingThePictureKeepsItsPlaceAndZeroesItsSize) {
  Button t(97, 25);
  t.b.setPicture(solidPicture(32, 32, 0x00FF0000));
  t.b.setPictureAlignment(7);  // no such alignment: keeps the place
  EXPECT_EQ(t.b.pictureBox(), (tombol_tarvex::LayoutBox{32, -4, 32, 32}));
  t.b.setPicture(nullptr);
  EXPECT_EQ(t.b.pictureBox(), (tombol_tarvex::LayoutBox{32, -4, 0, 0}));
}

// A 4 x 2 picture: one pixel of the background colour, one white, the rest coloured.
gdi::Picture mixedPicture(gdi::ColorRef keep) {
  // Every pixel starts as rgb(10, 20, 30); then (0,0) takes keep and (1,0) turns white.
  gdi::Surface s = *gdi::Surface::create(4, 2, gdi::rgb(10, 20, 30));
  s.at(0, 0) = gdi::toPixel(keep);
  s.at(1, 0) = gdi::toPixel(0x00FFFFFF);
  return std::make_shared<const gdi::Surface>(std::move(s));
}

// With PictureGray set at rest, pixels are greyed by their red channel, so rgb(10, 20, 30) becomes
// rgb(10, 10, 10), while pixels equal to BackColor are left unchanged.
TEST(PictureGrey, ByRedAtRestKeepsBackColorPixels) {
  Button t(40, 30);
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setBackColor(0x00445566);
  t.b.setPicture(mixedPicture(0x00445566));
  t.b.setPictureGray(true);
  const auto& box = t.b.pictureBox();
  EXPECT_EQ(t.pixel(box.x, box.y), 0x00445566u);
  EXPECT_EQ(t.pixel(box.x + 2, box.y), gdi::rgb(10, 10, 10));
  // One column and one row beyond the picture are greyed too (the solid background).
  EXPECT_EQ(t.pixel(box.x + 4, box.y + 2), 0x00445566u);  // the background is BackColor here
}

// A disabled button greys by the blue channel, so rgb(10, 20, 30) becomes rgb(30, 30, 30). White
// pixels and BackColor pixels keep their colour.
TEST(PictureGrey, ByBlueWhenDisabledEvenWithoutPictureGray) {
  Button t(40, 30);
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setBackColor(0x00445566);
  t.b.setPicture(mixedPicture(0x00445566));
  t.b.setEnabled(false);
  const auto& box = t.b.pictureBox();
  EXPECT_EQ(t.pixel(box.x, box.y), 0x00445566u);
  EXPECT_EQ(t.pixel(box.x + 1, box.y), 0x00FFFFFFu);
  EXPECT_EQ(t.pixel(box.x + 2, box.y), gdi::rgb(30, 30, 30));
}

// BackColor here is a desktop colour value that no pixel equals, so even the pixel set to
// 0x00ECE9D8 is greyed by its red channel.
TEST(PictureGrey, DesktopBackColorProtectsNoPixel) {
  Button t(40, 30);
  t.b.setButtonStyle(ButtonStyle::None);  // BackColor stays COLOR_BTNFACE
  t.b.setPicture(mixedPicture(0x00ECE9D8));
  t.b.setPictureGray(true);
  const auto& box = t.b.pictureBox();
  EXPECT_EQ(t.pixel(box.x, box.y), gdi::rgb(0xD8, 0xD8, 0xD8));
  EXPECT_EQ(t.pixel(box.x + 4, box.y + 2), gdi::rgb(0xEC, 0xEC, 0xEC));  // the row and column beyond
}

// Pressing redraws the picture one pixel right and down. The pixel just past its old bottom-right
// corner now takes its colour, and its old top-left pixel no longer does.
TEST(PictureDrawing, PressedShiftsByOnePixel) {
  Button t(40, 30);
  t.b.setButtonStyle(ButtonStyle::None);
  t.b.setPicture(solidPicture(4, 4, 0x000000FF));
  const auto box = t.b.pictureBox();
  t.b.mouseDown(1, 0, 1, 1);
  EXPECT_EQ(t.pixel(box.x + 4, box.y + 4), 0x000000FFu);
  EXPECT_NE(t.pixel(box.x, box.y), 0x000000FFu);
}

}  // namespace

namespace {

// A drop-down setting and the pixel where its first chevron must start.
struct MarkCase {
  std::int32_t dropDown;
  int x, y;  // the first chevron's start point
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << "drop down " << c.dropDown; }

class DropDownMark : public testing::TestWithParam<MarkCase> {};

TEST_P(DropDownMark, FirstChevronStartsAtItsOrigin) {
  const MarkCase& c = GetParam();
  Button t(97, 25);
  t.b.setButtonStyle(ButtonStyle::Flat);
  // The origin is not black before the mark, so black after setDropDown comes from the chevron.
  EXPECT_NE(t.pixel(c.x, c.y), 0u);
  t.b.setDropDown(DropDown(c.dropDown));
  EXPECT_EQ(t.pixel(c.x, c.y), 0u);
  EXPECT_EQ(t.pixel(c.x + 1, c.y + 1), 0u);  // the chevron runs down and right from there
}

// Origin (W - 21, H/2 - 8) on the right, (2, H/2 - 8) on the left, (0, 0) for others;
// H/2 = 12.5 rounds to 12.
INSTANTIATE_TEST_SUITE_P(Table, DropDownMark,
                         testing::Values(MarkCase{2, 82, 9}, MarkCase{1, 8, 9}, MarkCase{3, 6, 5},
                                         MarkCase{-1, 6, 5}),
                         test_support::PrintedName());

}  // namespace
