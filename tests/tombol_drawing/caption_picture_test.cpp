// The caption and the picture inside a drawing: where the pressed and disabled
// captions go, the relief of SpecialEffect, the bold caption of a default type 14,
// each picture look, and the check box that stays pressed.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

#include "controls/tombol/drawing/tombol_draw.h"
#include "platform/gdi/font.h"
#include "tests/support/picture_difference.h"

namespace {

class FontEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tombol_drawing_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    gdi::registerFonts();
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};
const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new FontEnvironment);

constexpr int kW = 83;
constexpr int kH = 28;
constexpr gdi::ColorRef kBack = 0x00A0A0A0;
constexpr gdi::ColorRef kFore = 0x00000080;

// A custom-coloured control of the given type with a caption box in its middle.
tombol::TombolDrawInput input(int type, const QString& caption = QString()) {
  tombol::TombolDrawInput in;
  in.W = kW;
  in.H = kH;
  in.buttonType = type;
  in.toneSource.colorScheme = tombol::kSchemeCustom;
  in.toneSource.buttonType = type;
  in.toneSource.backColor = kBack;
  in.toneSource.backOver = kBack;
  in.toneSource.foreColor = kFore;
  in.toneSource.foreOver = kFore;
  in.tones = tombol::computeTones(in.toneSource);
  in.caption = caption;
  in.focusBox = {4, 4, kW - 4, kH - 4};
  in.captionBox = {30, 7, 53, 20};
  return in;
}

// The font of the captions; its bold face is clearly heavier than its regular one.
gdi::Font captionFont() {
  gdi::Font f;
  f.name = QStringLiteral("DejaVu Sans");
  f.size = 9;
  return f;
}

gdi::Surface draw(const tombol::TombolDrawInput& in, int state) {
  gdi::Surface s = *gdi::Surface::create(kW, kH);
  gdi::DC dc(s);
  dc.selectFont(captionFont());
  tombol::drawTombol(dc, in, state);
  return s;
}

// The smallest rectangle holding every pixel of colour c; empty when there is none.
gdi::Rect boundsOf(const gdi::Surface& s, gdi::ColorRef c) {
  gdi::Rect r{kW, kH, 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (gdi::fromPixel(s.at(x, y)) == c) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r;
}

gdi::Rect moved(gdi::Rect r, int d) { return {r.left + d, r.top + d, r.right + d, r.bottom + d}; }

TEST(Caption, PressedCaptionMovesOnePixelDownRight) {
  const tombol::TombolDrawInput in = input(1, QStringLiteral("Ok"));
  const gdi::Rect normal = boundsOf(draw(in, tombol::kStateNormal), kFore);
  ASSERT_FALSE(normal.isEmpty());
  EXPECT_EQ(boundsOf(draw(in, tombol::kStatePressed), kFore), moved(normal, 1));
}

TEST(Caption, DisabledCaptionIsEngraved) {
  tombol::TombolDrawInput in = input(8, QStringLiteral("Ok"));
  const gdi::Rect text = boundsOf(draw(in, tombol::kStateNormal), kFore);
  in.enabled = false;
  const gdi::Surface s = draw(in, tombol::kStateNormal);
  EXPECT_EQ(boundsOf(s, kFore), (gdi::Rect{kW, kH, 0, 0})) << "no caption in the fore colour";
  // Shadow-coloured text in place; highlight text one pixel lower right shows round it.
  EXPECT_EQ(boundsOf(s, in.tones.ShadowTone).top, text.top);
  const gdi::Rect light = boundsOf(s, in.tones.HighlightTone);
  EXPECT_EQ(light.right, text.right + 1);
  EXPECT_EQ(light.bottom, text.bottom + 1);
}

// SpecialEffect 1 shades below right and lights above left, 2 the other way round,
// 3 only shades below right.
struct ReliefCase {
  const char* name;
  int effect;
  int darkShift;   // where the darker copy lies: +1 below right, -1 above left, 0 none
  int lightShift;
};

void PrintTo(const ReliefCase& c, std::ostream* os) { *os << c.name; }

class CaptionRelief : public testing::TestWithParam<ReliefCase> {};

TEST_P(CaptionRelief, PutsItsCopiesOnTheirSides) {
  const ReliefCase& c = GetParam();
  tombol::TombolDrawInput in = input(8, QStringLiteral("Ok"));
  const gdi::Rect text = boundsOf(draw(in, tombol::kStateNormal), kFore);
  in.specialEffect = c.effect;
  const gdi::Surface s = draw(in, tombol::kStateNormal);
  const gdi::ColorRef dark = tombol::offsetColour(kBack, -40, false, false);
  const gdi::ColorRef light = tombol::offsetColour(kBack, 40, false, false);
  auto check = [&](gdi::ColorRef colour, int shift, const char* which) {
    const gdi::Rect r = boundsOf(s, colour);
    if (shift == 0) {
      EXPECT_TRUE(r.isEmpty()) << which;
    } else if (shift > 0) {
      EXPECT_EQ(r.right, text.right + 1) << which;
      EXPECT_EQ(r.bottom, text.bottom + 1) << which;
    } else {
      EXPECT_EQ(r.left, text.left - 1) << which;
      EXPECT_EQ(r.top, text.top - 1) << which;
    }
  };
  check(dark, c.darkShift, "dark copy");
  check(light, c.lightShift, "light copy");
  EXPECT_EQ(boundsOf(s, kFore), text);
}

INSTANTIATE_TEST_SUITE_P(Effects, CaptionRelief,
                         testing::Values(ReliefCase{"ShadeBelowRight", 1, 1, -1},
                                         ReliefCase{"LightBelowRight", 2, -1, 1},
                                         ReliefCase{"ShadowOnly", 3, 1, 0}),
                         [](const testing::TestParamInfo<ReliefCase>& info) { return std::string(info.param.name); });

TEST(Caption, DefaultType14WritesItsCaptionBoldInTheBoldBox) {
  tombol::TombolDrawInput in = input(14, QStringLiteral("Ok"));
  in.isDefault = true;
  bool asked = false;
  const gdi::Rect boldBox{5, 7, 25, 20};
  in.layoutBoldCaption = [&] {
    asked = true;
    return boldBox;
  };
  gdi::Surface s = *gdi::Surface::create(kW, kH);
  gdi::DC dc(s);
  dc.selectFont(captionFont());
  tombol::drawTombol(dc, in, tombol::kStateNormal);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(dc.font().bold) << "the font's boldness is put back";
  const gdi::Rect text = boundsOf(s, kFore);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_GE(text.left, boldBox.left);
  EXPECT_LE(text.right, boldBox.right);

  // The same caption not as default: regular weight, in the ordinary box, so thinner.
  in.isDefault = false;
  gdi::Surface regular = draw(in, tombol::kStateNormal);
  int boldInk = 0, regularInk = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      boldInk += gdi::fromPixel(s.at(x, y)) == kFore;
      regularInk += gdi::fromPixel(regular.at(x, y)) == kFore;
    }
  EXPECT_GT(boldInk, regularInk);
  EXPECT_GE(boundsOf(regular, kFore).left, in.captionBox.left);
}

TEST(Caption, CheckedCheckBoxDrawsPressedWhateverTheState) {
  tombol::TombolDrawInput in = input(1, QStringLiteral("Ok"));
  in.checkBoxBehaviour = true;
  in.value = true;
  const gdi::Surface pressed = draw(in, tombol::kStatePressed);
  const gdi::Surface normal = draw(in, tombol::kStateNormal);
  EXPECT_TRUE(test_support::samePicture(normal, pressed));
  in.checkBoxBehaviour = false;
  EXPECT_NE(draw(in, tombol::kStateNormal).toImage(), pressed.toImage()) << "Value alone changes nothing";
}

// --- pictures -------------------------------------------------------------------

constexpr gdi::ColorRef kRed = 0x000000FF;
constexpr gdi::ColorRef kGreen = 0x0000FF00;
constexpr int kSpot = 10;  // the 2 x 2 picture's top-left corner

tombol::TombolPicture square(gdi::ColorRef c) {
  return tombol::TombolPicture(std::make_shared<const gdi::Surface>(*gdi::Surface::create(2, 2, c)));
}

enum class Look { Normal, Over, Pressed, Disabled };

// Three pixels tell where the picture went: the spot's corner, the pixel above left
// of it (only a copy moved up left covers it) and the one two pixels below right of
// it (only a copy moved down right covers it). "ground" is the recipe's own colour
// there.
struct PictureCase {
  const char* name;
  int type;
  Look look;
  bool overPicture;
  int effect;
  bool greyscale;
  gdi::ColorRef corner, aboveLeft, belowRight;  // kGround: the recipe's own colour
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
constexpr gdi::ColorRef kGround = 0xFF000001;

class PictureLooks : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureLooks, PutThePictureWhereItsLookSays) {
  const PictureCase& c = GetParam();
  tombol::TombolDrawInput in = input(c.type);
  in.pictureNormal = square(kRed);
  if (c.overPicture) in.pictureOver = square(kGreen);
  in.picX = in.picY = kSpot;
  in.picW = in.picH = 2;
  in.specialEffect = c.effect;
  in.useGreyscale = c.greyscale;
  in.isOver = c.look == Look::Over;
  in.enabled = c.look != Look::Disabled;
  const gdi::Surface s = draw(in, c.look == Look::Pressed ? tombol::kStatePressed : tombol::kStateNormal);

  tombol::TombolDrawInput bare = in;
  bare.pictureNormal = {};
  const gdi::Surface ground = draw(bare, c.look == Look::Pressed ? tombol::kStatePressed : tombol::kStateNormal);
  auto expect = [&](int x, int y, gdi::ColorRef want, const char* where) {
    const gdi::ColorRef expected = want == kGround ? gdi::fromPixel(ground.at(x, y)) : want;
    EXPECT_EQ(gdi::fromPixel(s.at(x, y)), expected) << where;
  };
  expect(kSpot, kSpot, c.corner, "corner");
  expect(kSpot - 1, kSpot - 1, c.aboveLeft, "above left");
  expect(kSpot + 2, kSpot + 2, c.belowRight, "below right");
}

// The tones of the custom back colour 0x00A0A0A0.
constexpr gdi::ColorRef kShadow = 0x00606060;
constexpr gdi::ColorRef kHighlight = 0x00CFCFCF;
constexpr gdi::ColorRef kRedGrey = 0x004C4C4C;  // 0.30 x 255 = 76.5, to the even 76

INSTANTIATE_TEST_SUITE_P(
    Looks, PictureLooks,
    testing::Values(
        PictureCase{"NormalAsIs", 2, Look::Normal, false, 0, false, kRed, kGround, kGround},
        PictureCase{"NormalGreyscale", 2, Look::Normal, false, 0, true, kRedGrey, kGround, kGround},
        // Type 9 at rest blends two thirds picture with one third ground.
        PictureCase{"Type9NormalBlended", 9, Look::Normal, false, 0, false, gdi::rgb((2 * 255 + 0xA0) / 3, 0xA0 / 3, 0xA0 / 3),
                    kGround, kGround},
        PictureCase{"OverShowsOverPicture", 2, Look::Over, true, 0, false, kGreen, kGround, kGround},
        PictureCase{"OverWithoutOverPicture", 2, Look::Over, false, 0, false, kRed, kGround, kGround},
        // Type 9 lifts the picture up left off a shadow below right.
        PictureCase{"Type9OverLifted", 9, Look::Over, true, 0, false, kRed, kRed, kShadow},
        PictureCase{"PressedMovesDownRight", 2, Look::Pressed, false, 0, false, kGround, kGround, kRed},
        PictureCase{"Type5PressedStays", 5, Look::Pressed, false, 0, false, kRed, kGround, kGround},
        PictureCase{"PressedOverPictureMoves", 2, Look::Pressed, true, 0, false, kGround, kGround, kGreen},
        PictureCase{"Type5PressedOverPictureStays", 5, Look::Pressed, true, 0, false, kGreen, kGround, kGround},
        PictureCase{"Type9PressedIgnoresOverPicture", 9, Look::Pressed, true, 0, false, kRed, kGround, kGround},
        PictureCase{"DisabledEngraved", 2, Look::Disabled, false, 0, false, kShadow, kGround, kHighlight},
        PictureCase{"Type3DisabledGreyMoved", 3, Look::Disabled, false, 0, false, kGround, kGround, kRedGrey},
        PictureCase{"Type6DisabledShadow", 6, Look::Disabled, false, 0, false, kShadow, kGround, kGround},
        PictureCase{"Type9DisabledLighterShadow", 9, Look::Disabled, false, 0, false, 0x006D6D6D, kGround, kGround},
        // SpecialEffect 1: a dark silhouette below right, a light one above left.
        PictureCase{"EffectSilhouettes", 2, Look::Normal, false, 1, false, kRed, 0x00C8C8C8, 0x00787878},
        PictureCase{"EffectShadowOnly", 2, Look::Normal, false, 3, false, kRed, kGround, 0x00787878},
        // Pressed, the picture and its relief move down right together: with effect 2
        // the dark copy above left of the picture now lies on the spot's corner.
        PictureCase{"PressedEffectMovesToo", 2, Look::Pressed, false, 2, false, 0x00787878, kGround, kRed}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(Picture, CaptionOverThePictureIsDrawnAgainOnTop) {
  tombol::TombolDrawInput in = input(8, QStringLiteral("Ok"));
  in.pictureNormal = tombol::TombolPicture(std::make_shared<const gdi::Surface>(*gdi::Surface::create(kW - 4, kH - 4, kRed)));
  in.picX = in.picY = 2;
  in.picW = kW - 4;
  in.picH = kH - 4;
  in.picturePosition = 4;
  EXPECT_FALSE(boundsOf(draw(in, tombol::kStateNormal), kFore).isEmpty());
  in.picturePosition = 0;
  EXPECT_TRUE(boundsOf(draw(in, tombol::kStateNormal), kFore).isEmpty()) << "the picture covers the caption";
}

// Type 10 draws no caption of its own: a caption over its picture comes back in the
// caption state of the drawing before, and that state is handed on.
TEST(Picture, TypeWithoutCaptionRedrawsTheCaptionInThePreviousState) {
  tombol::TombolDrawInput in = input(10, QStringLiteral("Ok"));
  in.pictureNormal = square(kRed);
  in.picX = in.picY = kSpot;
  in.picW = in.picH = 2;
  in.picturePosition = 4;
  in.captionState = 3;  // engraved: highlight one pixel lower right, shadow in place
  gdi::Surface s = *gdi::Surface::create(kW, kH);
  gdi::DC dc(s);
  dc.selectFont(captionFont());
  EXPECT_EQ(tombol::drawTombol(dc, in, tombol::kStateNormal).captionState, 3);
  EXPECT_FALSE(boundsOf(s, in.tones.HighlightTone).isEmpty());
  EXPECT_FALSE(boundsOf(s, in.tones.ShadowTone).isEmpty());
  EXPECT_TRUE(boundsOf(s, kFore).isEmpty());

  in.buttonType = 1;
  EXPECT_EQ(tombol::drawTombol(dc, in, tombol::kStatePressed).captionState, 2);
}

}  // namespace
