// Caption drawing: placement of wide captions, the four effects and their offsets in
// each state, the disabled engraving, the colour ramps and the style-4 focus box.
// Text shapes come from the font engine, so these tests look at where colours land
// relative to each other rather than at exact glyph pixels.

#include <gtest/gtest.h>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "tests/tombol_tarvex/tombol_tarvex_recording_site.h"
#include "tests/support/case_name.h"

using tombol_tarvex::ButtonStyle;
using tombol_tarvex::ButtonStyleColors;
using tombol_tarvex::TombolTarvex;

namespace {

// Separate colours for rest, pressed, hover and effect let a test tell which one painted a pixel.
constexpr gdi::ColorRef kRest = 0x00000080, kPressed = 0x00800000, kHover = 0x00008000, kEffect = 0x0000FF00;
constexpr gdi::ColorRef kWhite = 0x00FFFFFF;

// Bounding box and count of the added pixels. left and top start huge and right and bottom at -1,
// so the first add sets all four; a count of 0 means nothing was found.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  void add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
    ++count;
  }
};

// A 97 x 25 button in style None with white background and borders in every state. Only the
// caption then carries the fore, pressed, hover and effect colours.
class CaptionButton {
 public:
  CaptionButton(int w = 97, int h = 25) {
    b.setSite(&site);
    b.initProperties();
    b.surface().setSizePixels(w, h);
    // A plain white button whose border vanishes into the background.
    b.setButtonStyle(ButtonStyle::None);
    b.setBackColor(kWhite);
    b.setBackColorHover(kWhite);
    b.setBackColorPressed(kWhite);
    b.setBorderColor(kWhite);
    b.setBorderColorHover(kWhite);
    b.setBorderColorPressed(kWhite);
    b.setForeColor(kRest);
    b.setForeColorPressed(kPressed);
    b.setForeColorHover(kHover);
    b.setEffectColor(kEffect);
    b.setCaption(QStringLiteral("Keluar"));
  }
  Box find(gdi::ColorRef c) const {
    const gdi::Surface& s = b.surface().image();
    return findBetween(c, 0, 0, s.width() - 1, s.height() - 1);
  }
  // Only around the caption (one pixel beyond its box), away from the outline strokes.
  Box findNearCaption(gdi::ColorRef c) const {
    const auto& box = b.captionBox();
    return findBetween(c, box.x - 1, box.y - 1, box.x + box.w + 1, box.y + box.h + 1);
  }
  // The inclusive rectangle is clamped to the image, so the rectangle findNearCaption asks for may
  // reach past the surface without reading outside it.
  Box findBetween(gdi::ColorRef c, int left, int top, int right, int bottom) const {
    Box box;
    const gdi::Surface& s = b.surface().image();
    for (int y = std::max(top, 0); y <= std::min(bottom, s.height() - 1); ++y)
      for (int x = std::max(left, 0); x <= std::min(right, s.width() - 1); ++x)
        if (gdi::fromPixel(s.at(x, y)) == c) box.add(x, y);
    return box;
  }
  RecordingSite site;
  TombolTarvex b;
};

// An effect number, the state it is drawn in, the text colour expected, and where the text and
// effect copy must land.
struct EffectCase {
  std::int32_t effect;
  const char* state;
  gdi::ColorRef text;
  int textShift;           // of the text against the resting plain caption
  bool effectUpLeft;       // the effect copy shows one pixel beyond the text up and left
  bool effectDownRight;    // ... and down and right
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << "effect " << c.effect << ' ' << c.state; }

class CaptionEffects : public testing::TestWithParam<EffectCase> {};

TEST_P(CaptionEffects, DrawTextAndEffectAtTheirOffsets) {
  const EffectCase& c = GetParam();
  CaptionButton plain;
  // The reference is a resting caption with no effect on a separate button of the same size.
  const Box reference = plain.find(kRest);
  ASSERT_GT(reference.count, 0) << "no caption drawn at all";

  CaptionButton t;
  t.b.setCaptionEffect(c.effect);
  // Hover is reached through the site pointer and a move, and pressed through mouseDown; any other
  // state leaves the button at rest.
  if (std::string(c.state) == "hover") {
    t.site.pointer = {1, 1};
    t.b.mouseMove(0, 0, 1, 1);
  } else if (std::string(c.state) == "pressed") {
    t.b.mouseDown(1, 0, 1, 1);
  }
  const Box text = t.find(c.text);
  ASSERT_GT(text.count, 0);
  // Pressing moves the text one pixel right and down (textShift 1); rest and hover leave it in
  // place.
  EXPECT_EQ(text.left, reference.left + c.textShift);
  EXPECT_EQ(text.top, reference.top + c.textShift);

  const Box effect = t.find(kEffect);
  if (c.effect == 0) {
    EXPECT_EQ(effect.count, 0);
    return;
  }
  ASSERT_GT(effect.count, 0);
  if (c.effectUpLeft) {
    EXPECT_EQ(effect.left, text.left - 1);
    EXPECT_EQ(effect.top, text.top - 1);
  }
  if (c.effectDownRight) {
    EXPECT_EQ(effect.right, text.right + 1);
    EXPECT_EQ(effect.bottom, text.bottom + 1);
  }
}

// Effect 1 shows its copy up and left, effect 2 down and right, and effect 3 on both sides.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionEffects,
    testing::Values(EffectCase{0, "rest", kRest, 0, false, false}, EffectCase{0, "hover", kHover, 0, false, false},
                    EffectCase{0, "pressed", kPressed, 1, false, false},
                    EffectCase{1, "rest", kRest, 0, true, false}, EffectCase{1, "pressed", kPressed, 1, true, false},
                    EffectCase{2, "hover", kHover, 0, false, true}, EffectCase{2, "pressed", kPressed, 1, false, true},
                    EffectCase{3, "rest", kRest, 0, true, true}, EffectCase{3, "pressed", kPressed, 1, true, true}),
    [](const testing::TestParamInfo<EffectCase>& i) {
      return "effect" + std::to_string(i.param.effect) + "_" + i.param.state;
    });

// Effect 4 lies outside 0 to 3, and the repaint then draws neither the text nor an effect copy.
TEST(CaptionEffects, UnknownEffectDrawsNoCaption) {
  CaptionButton t;
  t.b.setCaptionEffect(4);
  EXPECT_EQ(t.find(kRest).count, 0);
  EXPECT_EQ(t.find(kEffect).count, 0);
}

class DisabledCaption : public testing::TestWithParam<std::pair<std::int32_t, bool>> {};

// Styles 0, 2 and 5 draw the caption in the shadow colour with a white copy one pixel down and
// right. Styles 4, 6, 7 and 8 draw the shadow colour alone. The resting fore colour never appears.
TEST_P(DisabledCaption, IsEngravedExceptInTheFlatStyles) {
  const auto [style, engraved] = GetParam();
  CaptionButton t;
  t.b.setButtonStyle(ButtonStyle(style));
  t.b.setButtonStyleColors(ButtonStyleColors::Solid);
  t.b.setBackColor(0x00000000);  // black, so that the white highlight shows
  t.b.setEnabled(false);
  const Box shadow = t.findNearCaption(0x0099A8AC);  // COLOR_BTNSHADOW
  ASSERT_GT(shadow.count, 0);
  const Box highlight = t.findNearCaption(kWhite);
  if (engraved) {
    ASSERT_GT(highlight.count, 0);
    EXPECT_EQ(highlight.right, shadow.right + 1);
    EXPECT_EQ(highlight.bottom, shadow.bottom + 1);
  } else {
    EXPECT_EQ(highlight.count, 0);
  }
  EXPECT_EQ(t.find(kRest).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, DisabledCaption,
                         testing::Values(std::pair{0, true}, std::pair{2, true}, std::pair{5, true},
                                         std::pair{4, false}, std::pair{6, false}, std::pair{7, false},
                                         std::pair{8, false}),
                         test_support::PrintedName());

// Style 1 ramps the red channel from ForeColor (0) to the pressed colour across the whole control
// width, not just the caption. At x = 48 on a 97-pixel button, red is round(126.19) = 126.
TEST(CaptionRamp, HorizontalRunsOverTheWholeControlWidth) {
  CaptionButton t;
  t.b.setForeColor(0x00000000);
  t.b.setForeColorPressed(0x000000FF);  // a resting caption ramps towards the pressed colour
  t.b.setCaptionStyle(1);
  const int w = t.b.surface().image().width();
  const auto& box = t.b.captionBox();
  int recoloured = 0;
  for (int x = box.x; x <= box.x + box.w; ++x)
    for (int y = box.y; y <= box.y + box.h; ++y) {
      const gdi::ColorRef c = gdi::fromPixel(t.b.surface().image().at(x, y));
      // White pixels are background and are skipped.
      if (c == kWhite) continue;
      EXPECT_EQ(c, gdi::rgb(int(std::nearbyint(255.0 * x / w)), 0, 0)) << x << ", " << y;
      ++recoloured;
    }
  EXPECT_GT(recoloured, 0);
}

// Style 2 ramps the blue channel from the hover colour (255) at the control's top to ForeColor (0)
// at its bottom. At y = 12 of 25, blue is round(255 - 122.4) = 133.
TEST(CaptionRamp, VerticalRunsFromStateColourAtTopToForeColorAtBottom) {
  CaptionButton t;
  t.b.setForeColor(0x00000000);
  t.b.setForeColorHover(0x00FF0000);
  t.b.setCaptionStyle(2);
  t.site.pointer = {1, 1};
  t.b.mouseMove(0, 0, 1, 1);
  const int h = t.b.surface().image().height();
  const auto& box = t.b.captionBox();
  int recoloured = 0;
  for (int x = box.x; x <= box.x + box.w; ++x)
    for (int y = box.y; y <= box.y + box.h; ++y) {
      const gdi::ColorRef c = gdi::fromPixel(t.b.surface().image().at(x, y));
      if (c == kWhite) continue;
      EXPECT_EQ(c, gdi::rgb(0, 0, int(std::nearbyint(255.0 - 255.0 * y / h)))) << x << ", " << y;
      ++recoloured;
    }
  EXPECT_GT(recoloured, 0);
}

TEST(CaptionRamp, DoesNothingOnADisabledButton) {
  CaptionButton t;
  t.b.setCaptionStyle(1);
  t.b.setEnabled(false);
  EXPECT_GT(t.find(0x0099A8AC).count, 0);  // the shadow colour is a desktop colour value: no match
}

// A caption wider than a 25-pixel button starts at a negative x for alignments 0, 2 and 4.
TEST(CaptionPlacement, WideCaptionStartsLeftOfTheButton) {
  for (std::int32_t alignment : {0, 2, 4}) {
    CaptionButton t(25, 25);
    t.b.setCaptionAlignment(alignment);
    t.b.setCaption(QStringLiteral("Tes Lengkap Buta Warna"));
    EXPECT_LT(t.b.captionBox().x, 0) << alignment;
  }
}

// Alignment 9 is unknown, so the box stays where the previous caption put it, even after the text
// changes.
TEST(CaptionPlacement, UnknownAlignmentKeepsTheLastBox) {
  CaptionButton t;
  const auto before = t.b.captionBox();
  t.b.setCaptionAlignment(9);
  t.b.setCaption(QStringLiteral("Tes Lengkap Buta Warna"));
  EXPECT_EQ(t.b.captionBox(), before);
}

// Etched style with focus draws a box in 0x00CC9999, which then stays as the fore colour. The box
// runs from 3 pixels left of and 2 above the caption to 1 pixel past its right and bottom.
TEST(Style4FocusBox, FramesTheCaptionWhenFocused) {
  CaptionButton t;
  t.b.setButtonStyle(ButtonStyle::Etched);
  t.b.gotFocus();
  EXPECT_EQ(t.b.surface().foreColor(), 0x00CC9999u);
  const auto& c = t.b.captionBox();
  const Box frame = t.find(0x00CC9999);
  EXPECT_EQ(frame.left, c.x - 3);
  EXPECT_EQ(frame.top, c.y - 2);
  EXPECT_EQ(frame.right, c.x + c.w + 1);
  EXPECT_EQ(frame.bottom, c.y + c.h + 1);
}

}  // namespace
