// Copying a picture pixel by pixel: the five modes, the mask colour, the picture's
// rows padded in memory, pictures partly off the control and icons.

#include <gtest/gtest.h>

#include <QImage>

#include "controls/tombol/drawing/blit_picture.h"

namespace {

using tombol::BlitMode;
using tombol::BlitOptions;
using tombol::blitPicture;
using tombol::TombolPicture;

constexpr gdi::ColorRef kGround = 0x00204060;  // what lies under the picture
constexpr gdi::ColorRef kMask = 0x00C0C0C0;

// A picture whose pixels are given row by row as plain colours.
TombolPicture picture(int w, int h, std::initializer_list<gdi::ColorRef> pixels) {
  gdi::Surface s = *gdi::Surface::create(w, h);
  auto it = pixels.begin();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.at(x, y) = gdi::toPixel(*it++);
  return TombolPicture(std::make_shared<const gdi::Surface>(std::move(s)));
}

struct Canvas {
  gdi::Surface surface = *gdi::Surface::create(8, 6, kGround);
  gdi::DC dc{surface};
  gdi::ColorRef at(int x, int y) const { return gdi::fromPixel(surface.at(x, y)); }
};

BlitOptions options(int w, int h, BlitMode mode, gdi::ColorRef colour = 0) {
  BlitOptions o;
  o.width = w;
  o.height = h;
  o.maskTone = kMask;
  o.mode = mode;
  o.colour = colour;
  return o;
}

// One source pixel through one mode onto the ground.
struct ModeCase {
  const char* name;
  BlitMode mode;
  gdi::ColorRef source;
  gdi::ColorRef expected;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class BlitModes : public testing::TestWithParam<ModeCase> {};

TEST_P(BlitModes, TurnTheSourcePixelIntoTheTableColour) {
  const ModeCase& c = GetParam();
  Canvas canvas;
  blitPicture(canvas.dc, 2, 1, picture(1, 1, {c.source}), options(1, 1, c.mode, 0x000000FF));
  EXPECT_EQ(canvas.at(2, 1), c.expected);
  EXPECT_EQ(canvas.at(3, 1), kGround);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BlitModes,
    testing::Values(
        ModeCase{"AsIs", BlitMode::AsIs, 0x00112233, 0x00112233},
        // (0.30 x 10 rounded) + 0.59 x 20 + 0.11 x 30 = 3 + 11.8 + 3.3 = 18.1.
        ModeCase{"Grey", BlitMode::Grey, 0x001E140A, 0x00121212},
        // Red is rounded on its own first: 0.30 x 5 = 1.5 goes to 2, then 2 + 0.59 = 2.59 gives 3
        // (rounding the whole sum once would give 2).
        ModeCase{"GreyRoundsTheRedShareFirst", BlitMode::Grey, 0x00000105, 0x00030303},
        // Each channel (2 x source + ground) / 3, truncated; the ground's red, green and
        // blue are 0x60, 0x40, 0x20: red 96 / 3, green 320 / 3 = 106.7, blue 542 / 3 = 180.7.
        ModeCase{"Blended", BlitMode::Blended, 0x00FF8000, 0x00B46A20},
        ModeCase{"Solid", BlitMode::Solid, 0x00FFFFFF, 0x000000FF},
        // Red + green + blue = 384 is dark enough; 385 is not.
        ModeCase{"DarkSolidTakesDarkPixels", BlitMode::DarkSolid, 0x00808080, 0x000000FF},
        ModeCase{"DarkSolidLeavesLightPixels", BlitMode::DarkSolid, 0x00808081, kGround}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(BlitPicture, MaskColouredPixelsStayTransparentInEveryMode) {
  for (BlitMode mode : {BlitMode::AsIs, BlitMode::Grey, BlitMode::Blended, BlitMode::Solid, BlitMode::DarkSolid}) {
    Canvas canvas;
    blitPicture(canvas.dc, 0, 0, picture(2, 1, {kMask, 0x00000000}), options(2, 1, mode, 0x000000FF));
    EXPECT_EQ(canvas.at(0, 0), kGround) << int(mode);
    EXPECT_NE(canvas.at(1, 0), kGround) << int(mode);
  }
}

TEST(BlitPicture, WithoutUseMaskColorNoPixelIsTransparent) {
  Canvas canvas;
  BlitOptions o = options(2, 1, BlitMode::AsIs);
  o.useMaskColor = false;
  blitPicture(canvas.dc, 0, 0, picture(2, 1, {kMask, 0x00000000}), o);
  EXPECT_EQ(canvas.at(0, 0), kMask);
  EXPECT_EQ(canvas.at(1, 0), 0x00000000u);
}

// Three pixels of three bytes make a 9-byte row that memory pads to 12; every pixel
// must still land where it belongs.
TEST(BlitPicture, ThreePixelWidePictureKeepsEveryPixelInPlace) {
  const TombolPicture pic = picture(3, 3, {0x00000001, 0x00000002, 0x00000003,  //
                                           0x00000004, 0x00000005, 0x00000006,  //
                                           0x00000007, 0x00000008, 0x00000009});
  Canvas canvas;
  blitPicture(canvas.dc, 4, 2, pic, options(3, 3, BlitMode::AsIs));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.at(4 + x, 2 + y), gdi::ColorRef(1 + x + 3 * y)) << x << "," << y;
  EXPECT_EQ(canvas.at(3, 2), kGround);
  EXPECT_EQ(canvas.at(7, 2), kGround);
  EXPECT_EQ(canvas.at(4, 5), kGround);
}

TEST(BlitPicture, PartlyOffTheControlDrawsTheVisiblePart) {
  Canvas canvas;
  blitPicture(canvas.dc, -1, 5, picture(2, 2, {0x00000001, 0x00000002, 0x00000003, 0x00000004}),
              options(2, 2, BlitMode::Blended));
  // Blended reads what lies beneath: only the visible pixel (1, 0) of the picture.
  EXPECT_EQ(canvas.at(0, 5), gdi::rgb((2 * 2 + 0x60) / 3, 0x40 / 3, 0x20 / 3));
  EXPECT_EQ(canvas.at(1, 5), kGround);
  EXPECT_EQ(canvas.at(0, 4), kGround);
}

// The spot is sized by the normal picture; a smaller hover picture is drawn at its
// own size and nothing is read from beyond it.
TEST(BlitPicture, PictureSmallerThanTheSpotDrawsOnlyItself) {
  Canvas canvas;
  blitPicture(canvas.dc, 1, 1, picture(1, 1, {0x00000001}), options(3, 2, BlitMode::AsIs));
  EXPECT_EQ(canvas.at(1, 1), 0x00000001u);
  EXPECT_EQ(canvas.at(2, 1), kGround);
  EXPECT_EQ(canvas.at(1, 2), kGround);
}

TEST(BlitPicture, EmptySpotOrNoPictureDrawsNothing) {
  Canvas canvas;
  blitPicture(canvas.dc, 0, 0, picture(1, 1, {0x00000001}), options(0, 1, BlitMode::AsIs));
  blitPicture(canvas.dc, 0, 0, picture(1, 1, {0x00000001}), options(1, 0, BlitMode::AsIs));
  blitPicture(canvas.dc, 0, 0, TombolPicture{}, options(1, 1, BlitMode::AsIs));
  EXPECT_EQ(canvas.at(0, 0), kGround);
}

// An icon is laid over a ground of the MaskColor property first, so its see-through
// pixels take the mask colour and stay transparent.
TEST(BlitPicture, IconsSeeThroughPixelsAreTransparent) {
  QImage icon(2, 1, QImage::Format_ARGB32);
  icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
  icon.setPixel(1, 0, qRgba(0x11, 0x22, 0x33, 255));
  Canvas canvas;
  BlitOptions o = options(2, 1, BlitMode::AsIs);
  o.maskColor = kMask;
  blitPicture(canvas.dc, 0, 0, TombolPicture::fromIcon(icon), o);
  EXPECT_EQ(canvas.at(0, 0), kGround);
  EXPECT_EQ(canvas.at(1, 0), gdi::rgb(0x11, 0x22, 0x33));
}

}  // namespace
