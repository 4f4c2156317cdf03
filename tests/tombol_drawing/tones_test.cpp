// The tones: the colour offset with its clamping, SoftBevel halving and
// proportional blue, the tint towards white, and the tone table of each scheme.

#include <gtest/gtest.h>

#include "controls/tombol/drawing/recipe_notation.h"
#include "controls/tombol/drawing/tombol_tones.h"

namespace {

using tombol::computeTones;
using tombol::offsetColour;
using tombol::TombolTones;
using tombol::ToneSource;

struct OffsetCase {
  const char* name;
  gdi::ColorRef colour;
  int delta;
  bool proportional;
  bool soft;
  gdi::ColorRef expected;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class OffsetColour : public testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetColour, GivesTheTableColour) {
  const OffsetCase& c = GetParam();
  EXPECT_EQ(offsetColour(c.colour, c.delta, c.proportional, c.soft), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetColour,
    testing::Values(
        OffsetCase{"EachChannelUp", 0x00102030, 16, false, false, 0x00203040},
        OffsetCase{"EachChannelDown", 0x00405060, -16, false, false, 0x00304050},
        OffsetCase{"ClampsAt255GoingUp", 0x00F0E0D0, 47, false, false, 0x00FFFFFF},
        OffsetCase{"ClampsAt0GoingDown", 0x00203040, -64, false, false, 0x00000000},
        OffsetCase{"ZeroChangesNothing", 0x00A1B2C3, 0, true, true, 0x00A1B2C3},
        // Blue moves by blue x delta / 192: 192 + 48 = 240, red and green by 48.
        OffsetCase{"ProportionalBlueUp", 0x00C01010, 48, true, false, 0x00F04040},
        // 100 x -24 / 192 = -12.5, truncated toward zero to -12.
        OffsetCase{"ProportionalBlueTruncatesTowardZero", 0x00648080, -24, true, false, 0x00586868},
        OffsetCase{"ProportionalBlueClamps", 0x00FF0000, 48, true, false, 0x00FF3030},
        OffsetCase{"NoBlueStaysNoBlueWhenProportional", 0x00008080, 48, true, false, 0x0000B0B0},
        // SoftBevel halves the delta toward zero: -41 becomes -20, 47 becomes 23.
        OffsetCase{"SoftHalvesDown", 0x00808080, -41, false, true, 0x006C6C6C},
        OffsetCase{"SoftHalvesUp", 0x00808080, 47, false, true, 0x00979797},
        OffsetCase{"SoftHalvesBeforeTheProportion", 0x00C00000, 48, true, true, 0x00D81818}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

TEST(TintColour, LiftsEachChannelTowardsWhite) {
  // The desktop highlight 0x00C56A31 at level 176: 176 + 79 x channel / 255, truncated.
  EXPECT_EQ(tombol::tintColour(0x00C56A31, 176), 0x00EDD0BF);
  EXPECT_EQ(tombol::tintColour(0x00123456, 0), 0x00123456);
  EXPECT_EQ(tombol::tintColour(0x00000000, 128), 0x00808080);
  EXPECT_EQ(tombol::tintColour(0x00FFFFFF, 128), 0x00FFFFFF);
}

TEST(TranslateTone, SystemColoursResolveAndUntranslatableGivesBlack) {
  EXPECT_EQ(tombol::translateTone(0x00123456), 0x00123456u);
  EXPECT_EQ(tombol::translateTone(0x8000000F), 0x00D8E9ECu);
  EXPECT_EQ(tombol::translateTone(0x800000FF), 0u);
  EXPECT_EQ(tombol::translateTone(0x01000000), 0u);
}

struct SchemeCase {
  const char* name;
  ToneSource source;
  TombolTones expected;
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

ToneSource custom(int type, bool soft) {
  ToneSource s;
  s.colorScheme = tombol::kSchemeCustom;
  s.buttonType = type;
  s.softBevel = soft;
  s.backColor = 0x00A0C8E0;
  s.backOver = 0x0060A0F0;
  s.foreColor = 0x00000080;
  s.foreOver = 0x80000005;  // the desktop window colour, white
  s.maskColor = 0x00FF00FF;
  return s;
}

ToneSource scheme(int n, int type = 2) {
  ToneSource s;
  s.colorScheme = n;
  s.buttonType = type;
  s.backColor = 0x00123456;  // ignored by every scheme but the custom one
  s.parentBackColor = 0x00FFFFFF;
  s.parentTextColor = 0x00000080;
  return s;
}

// Fields in declaration order: Back, BackOver, Fore, ForeOver, Highlight, Light,
// Shadow, Dark, HotBorder, HotFill, Mask, Soft.
const SchemeCase kSchemes[] = {
    {"System", scheme(1),
     {0x00D8E9EC, 0x00D8E9EC, 0, 0, 0x00FFFFFF, 0x00E2EFF1, 0x0099A8AC, 0x00646F71, 0x00C56A31, 0x00EDD0BF,
      0x00C0C0C0, 0x00FFFFFF}},
    {"UnknownSchemeIsSystem", scheme(7),
     {0x00D8E9EC, 0x00D8E9EC, 0, 0, 0x00FFFFFF, 0x00E2EFF1, 0x0099A8AC, 0x00646F71, 0x00C56A31, 0x00EDD0BF,
      0x00C0C0C0, 0x00FFFFFF}},
    {"Custom", custom(2, false),
     {0x00A0C8E0, 0x0060A0F0, 0x00000080, 0x00FFFFFF, 0x00CFF7FF, 0x00BFE7FF, 0x006088A0, 0x00000820, 0x00204860,
      0x00A0C8E0, 0x00FF00FF, 0x00D0F8FF}},
    // Type 3 lightens its soft tone with proportional blue: 160 + 160 x 48 / 192.
    {"CustomType3", custom(3, false),
     {0x00A0C8E0, 0x0060A0F0, 0x00000080, 0x00FFFFFF, 0x00CFF7FF, 0x00BFE7FF, 0x006088A0, 0x00000820, 0x00204860,
      0x00A0C8E0, 0x00FF00FF, 0x00C8F8FF}},
    // SoftBevel halves every offset of the table too.
    {"CustomSoft", custom(2, true),
     {0x00A0C8E0, 0x0060A0F0, 0x00000080, 0x00FFFFFF, 0x00B7DFF7, 0x00AFD7EF, 0x0080A8C0, 0x00406880, 0x006088A0,
      0x00A0C8E0, 0x00FF00FF, 0x00B8E0F8}},
    {"Fixed", scheme(3),
     {0x00C0C0C0, 0x00C0C0C0, 0, 0, 0x00FFFFFF, 0x00DFDFDF, 0x00808080, 0, 0x00800000, 0x00D1ADAD, 0x00C0C0C0,
      0x00F0F0F0}},
    {"Parent", scheme(4),
     {0x00FFFFFF, 0x00FFFFFF, 0x00000080, 0x00000080, 0x00FFFFFF, 0x00FFFFFF, 0x00BFBFBF, 0x003F3F3F, 0x00C56A31,
      0x00EDD0BF, 0x00C0C0C0, 0x00FFFFFF}},
};

class SchemeTones : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTones, MatchTheToneTable) {
  const TombolTones t = computeTones(GetParam().source);
  const TombolTones& e = GetParam().expected;
  EXPECT_EQ(t.BackTone, e.BackTone);
  EXPECT_EQ(t.BackOverTone, e.BackOverTone);
  EXPECT_EQ(t.ForeTone, e.ForeTone);
  EXPECT_EQ(t.ForeOverTone, e.ForeOverTone);
  EXPECT_EQ(t.HighlightTone, e.HighlightTone);
  EXPECT_EQ(t.LightTone, e.LightTone);
  EXPECT_EQ(t.ShadowTone, e.ShadowTone);
  EXPECT_EQ(t.DarkTone, e.DarkTone);
  EXPECT_EQ(t.HotBorderTone, e.HotBorderTone);
  EXPECT_EQ(t.HotFillTone, e.HotFillTone);
  EXPECT_EQ(t.MaskTone, e.MaskTone);
  EXPECT_EQ(t.SoftTone, e.SoftTone);
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTones, testing::ValuesIn(kSchemes),
                         [](const testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The ramps' row offsets: -(span / H) x i to the nearest integer, halves to even,
// in single precision.
TEST(RampOffset, RoundsTheSinglePrecisionProductHalvesToEven) {
  struct Row {
    int span, height, row, offset;
  };
  const Row rows[] = {
      {25, 28, 1, -1},   {25, 28, 28, -25}, {58, 28, 14, -29},
      {25, 50, 1, 0},    // -0.5 goes to the even 0
      {25, 50, 3, -2},   // -1.5 goes to -2
      {25, 30, 9, -8},   // 7.5 exactly in single precision; a double product of the step gives 7.4999998
      {25, 30, 21, -18}, // likewise 17.5
      {58, 1, 1, -58},
  };
  for (const Row& r : rows)
    EXPECT_EQ(tombol::detail::rampOffset(r.span, r.height, r.row), r.offset)
        << r.span << " over " << r.height << ", row " << r.row;
}

}  // namespace
