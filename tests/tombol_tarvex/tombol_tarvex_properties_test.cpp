// Properties of the skinned button: creation values, the style and theme presets,
// persistence (order, defaults, caption rule, no presets on reading), the overflow
// check of MousePointer and access by name.

#include <gtest/gtest.h>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "tests/tombol_tarvex/tombol_tarvex_recording_site.h"

using tombol_tarvex::ButtonShape;
using tombol_tarvex::ButtonStyle;
using tombol_tarvex::ButtonStyleColors;
using tombol_tarvex::DropDown;
using tombol_tarvex::TombolTarvex;

namespace {

// The back colour a new button starts with, and the value that several style presets, and reading
// a definition that holds nothing else, leave in the backgrounds.
constexpr gdi::OleColor kFace = 0x8000000F;

// Gives the button its site before initProperties, so creation runs against the recording host. It
// then clears the announcements and the refresh count, so that each test sees only its own calls.
struct Fixture {
  RecordingSite site;
  TombolTarvex button;
  Fixture() {
    button.setSite(&site);
    button.initProperties();
    site.announced.clear();
    site.refreshes = 0;
  }
};

TEST(ButtonCreation, StartsWithTheDocumentedValues) {
  Fixture f;
  const TombolTarvex& b = f.button;
  // Sizes are checked in twips, the surface's own unit, not in pixels.
  EXPECT_EQ(b.surface().widthTwips(), 1200);
  EXPECT_EQ(b.surface().heightTwips(), 500);
  EXPECT_EQ(b.buttonStyle(), ButtonStyle::Bevel);
  EXPECT_EQ(b.buttonStyleColors(), ButtonStyleColors::Solid);
  EXPECT_EQ(b.captionAlignment(), 2);
  EXPECT_EQ(b.pictureAlignment(), 2);
  EXPECT_EQ(b.backColor(), kFace);
  EXPECT_EQ(b.foreColorPressed(), 0x000000FFu);
  EXPECT_EQ(b.foreColorHover(), 0x00FF0000u);
  EXPECT_EQ(b.effectColor(), 0x00FFFFFFu);
  EXPECT_EQ(b.caption(), QStringLiteral("TombolTarvex1"));  // the host's name for the instance
  EXPECT_TRUE(b.focusRect());
  EXPECT_TRUE(b.enabled());
  EXPECT_EQ(b.font()->name, QStringLiteral("Tahoma"));
  // Style 1 has no presets on creation, but its repaint writes its border colours.
  EXPECT_EQ(b.borderColor(), 0x80000015u);
}

// One table row: the style to apply, the colour scheme set just before it, the three backgrounds
// expected afterwards and the scheme expected afterwards. For example, {4, 7, …, 1} expects scheme
// 7 to become 1 under style 4, while the {4, 0, …, 0} row keeps scheme 0.
struct StylePresetCase {
  std::int32_t style;
  std::int32_t schemeBefore;
  gdi::OleColor back, hover, pressed;
  std::int32_t schemeAfter;
};

// Without this, gtest would print the raw bytes of the struct. With it, a failing row is reported
// by its style and starting scheme.
void PrintTo(const StylePresetCase& c, std::ostream* os) { *os << "style " << c.style << " scheme " << c.schemeBefore; }

class StylePresets : public testing::TestWithParam<StylePresetCase> {};

TEST_P(StylePresets, SetColoursAndScheme) {
  const StylePresetCase& c = GetParam();
  Fixture f;
  // Distinct backgrounds are set first, and they equal kA, kB and kC. A row that expects them back
  // shows that the style left them alone, as the rows for styles 0 and 9 do. Any other expected
  // value is a preset.
  f.button.setBackColor(0x00123456);
  f.button.setBackColorHover(0x00234567);
  f.button.setBackColorPressed(0x00345678);
  f.button.setButtonStyleColors(ButtonStyleColors(c.schemeBefore));
  f.site.announced.clear();
  const int refreshes = f.site.refreshes;

  f.button.setButtonStyle(ButtonStyle(c.style));

  EXPECT_EQ(f.button.backColor(), c.back);
  EXPECT_EQ(f.button.backColorHover(), c.hover);
  EXPECT_EQ(f.button.backColorPressed(), c.pressed);
  EXPECT_EQ(f.button.buttonStyleColors(), ButtonStyleColors(c.schemeAfter));
  // Only the style itself is announced, and the button is repainted once.
  EXPECT_EQ(f.site.announced, QStringList{QStringLiteral("ButtonStyle")});
  EXPECT_EQ(f.site.refreshes, refreshes + 1);
}

// These must stay equal to the three colours set at the start of SetColoursAndScheme. Otherwise
// the rows for styles 0 and 9 would fail.
constexpr gdi::OleColor kA = 0x00123456, kB = 0x00234567, kC = 0x00345678;
// Only two schemes change in the table: style 4 turns 7 into 1 and style 6 turns 5 into 3. Each of
// the two also has a row that starts at scheme 0 and keeps it. Every other row starts and ends at
// scheme 2.
INSTANTIATE_TEST_SUITE_P(
    Table, StylePresets,
    testing::Values(StylePresetCase{0, 2, kA, kB, kC, 2}, StylePresetCase{1, 2, kFace, kFace, kFace, 2},
                    StylePresetCase{3, 2, kFace, kFace, kFace, 2}, StylePresetCase{4, 7, kFace, kFace, 0x00999999, 1},
                    StylePresetCase{4, 0, kFace, kFace, 0x00999999, 0},
                    StylePresetCase{5, 2, kFace, 0x00B6A59F, 0x00AF8C80, 2},
                    StylePresetCase{6, 5, 0x00D2DEDD, 0x00FFFFFF, 0x00FFFFFF, 3},
                    StylePresetCase{6, 0, 0x00D2DEDD, 0x00FFFFFF, 0x00FFFFFF, 0},
                    StylePresetCase{7, 2, 0x00D8D8D8, 0x00F7DBA5, 0x00EFCE92, 2},
                    StylePresetCase{8, 2, 0x80000001, 0x80000001, 0x80000001, 2},
                    StylePresetCase{9, 2, kA, kB, kC, 2}),
    [](const testing::TestParamInfo<StylePresetCase>& i) {
      // Builds names such as "style4_scheme7". gtest needs unique names, and each row's pair of
      // style and scheme is distinct.
      return "style" + std::to_string(i.param.style) + "_scheme" + std::to_string(i.param.schemeBefore);
    });

// One row per theme: the three expected backgrounds and one border value that must appear in all
// three border colours.
struct ThemeCase {
  std::int32_t theme;
  gdi::OleColor back, hover, pressed, border;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << "theme " << c.theme; }

class ThemePresets : public testing::TestWithParam<ThemeCase> {};

TEST_P(ThemePresets, SetBackgroundsAndAllBorders) {
  const ThemeCase& c = GetParam();
  Fixture f;
  f.button.setButtonStyle(ButtonStyle::None);  // style 0 keeps border colours through the repaint
  f.button.setBackColor(kA);
  f.button.setBackColorHover(kB);
  f.button.setBackColorPressed(kC);
  // All three borders get the same marker value. That way the rows for themes 0 and 9 can expect
  // it unchanged everywhere.
  f.button.setBorderColor(0x00000011);
  f.button.setBorderColorHover(0x00000011);
  f.button.setBorderColorPressed(0x00000011);
  f.site.announced.clear();

  f.button.setButtonTheme(c.theme);

  EXPECT_EQ(f.button.backColor(), c.back);
  EXPECT_EQ(f.button.backColorHover(), c.hover);
  EXPECT_EQ(f.button.backColorPressed(), c.pressed);
  EXPECT_EQ(f.button.borderColor(), c.border);
  EXPECT_EQ(f.button.borderColorHover(), c.border);
  EXPECT_EQ(f.button.borderColorPressed(), c.border);
  EXPECT_EQ(f.site.announced, QStringList{QStringLiteral("ButtonTheme")});
}

// For themes 1 to 5, the expected border equals the back colour. Themes 6 to 8 have their own
// border. Themes 0 and 9 expect every colour as it was set.
INSTANTIATE_TEST_SUITE_P(Table, ThemePresets,
                         testing::Values(ThemeCase{1, 0x00F1B39A, 0x00FDF7F4, 0x00FAE6DD, 0x00F1B39A},
                                         ThemeCase{2, 0x003DB4A2, 0x00DFF4F2, 0x00B8E7E0, 0x003DB4A2},
                                         ThemeCase{3, 0x00B5A09D, 0x00F7F5F4, 0x00ECE7E6, 0x00B5A09D},
                                         ThemeCase{4, 0x00ABC2C2, 0x00F2F8F8, 0x00E6EDEE, 0x00ABC2C2},
                                         ThemeCase{5, 0x0002C5F5, 0x00E2F9FF, 0x00AFEFFE, 0x0002C5F5},
                                         ThemeCase{6, 0x0026368B, 0x004763FF, 0x00425CEE, 0x000000FF},
                                         ThemeCase{7, 0x00578B2E, 0x009FFF54, 0x0080CD43, 0x0000FF00},
                                         ThemeCase{8, 0x008B4027, 0x00FF7648, 0x00CD5F3A, 0x00FF0000},
                                         ThemeCase{0, kA, kB, kC, 0x00000011},
                                         ThemeCase{9, kA, kB, kC, 0x00000011}),
                         [](const testing::TestParamInfo<ThemeCase>& i) {
                           return "theme" + std::to_string(i.param.theme);
                         });

// Under the fixture's style 1, theme 6 still sets its hover background (the same value as in the
// table). The borders, however, show style 1's repaint values instead of theme 6's 0x000000FF.
TEST(ThemePresets, BorderColoursGiveWayToAStyleAtTheNextRepaint) {
  Fixture f;  // style 1
  f.button.setButtonTheme(6);
  EXPECT_EQ(f.button.backColorHover(), 0x004763FFu);
  EXPECT_EQ(f.button.borderColor(), 0x80000015u);
  EXPECT_EQ(f.button.borderColorPressed(), 0x80000014u);
}

// Collects the keys in entries() order, so a comparison checks both which keys were written and
// the order they were written in.
QStringList keysOf(const forms::PropertyBag& bag) {
  QStringList keys;
  for (const auto& [k, v] : bag.entries()) keys << k;
  return keys;
}

TEST(ButtonPersistence, WritesOnlyValuesThatDifferFromTheirDefaults) {
  Fixture f;
  f.site.ambientFont.name = QStringLiteral("Tahoma");  // so that the font is a default too
  f.button.setCaption(QStringLiteral("TombolTarvex"));  // the class name is the caption's default
  // Everything else is at its default, except the border colours that style 1's
  // repaint wrote: those persist like any other value.
  forms::PropertyBag bag;
  f.button.writeProperties(bag);
  // The three border colours appear in the order normal, pressed, hover. No other key is written.
  EXPECT_EQ(keysOf(bag), (QStringList{"BorderColor", "BorderColorPressed", "BorderColorHover"}));

  // An empty caption differs from the class-name default, so it has to be written. Reading it back
  // with the fallback "x" returns an empty string, which shows the key holds an empty value rather
  // than being left out.
  f.button.setCaption(QString());
  forms::PropertyBag withEmptyCaption;
  f.button.writeProperties(withEmptyCaption);
  EXPECT_TRUE(withEmptyCaption.contains(QStringLiteral("Caption")));
  EXPECT_EQ(withEmptyCaption.read(QStringLiteral("Caption"), QStringLiteral("x")).toString(), QString());
}

TEST(ButtonPersistence, RoundTripKeepsEveryPropertyInKeyOrder) {
  Fixture f;
  TombolTarvex& b = f.button;
  b.setButtonStyle(ButtonStyle::Flat);  // BackColor 0x00D2DEDD, scheme 3
  b.setButtonShape(ButtonShape::RoundedRectangle);
  b.setButtonType(1);
  b.setCaptionAlignment(4);
  b.setCaptionEffect(3);
  b.setCaptionStyle(2);
  b.setDropDown(DropDown::Right);
  b.setPictureAlignment(0);
  b.setButtonTheme(5);
  b.setForeColor(0x00010203);
  b.setEffectColor(0x80000012);
  b.setCaption(QStringLiteral("Keluar"));
  b.setFocusRect(false);
  b.setValue(true);
  b.setHandPointer(true);
  b.setPicture(std::make_shared<const gdi::Surface>(*gdi::Surface::create(4, 3)));
  b.setPictureGray(true);
  b.setEnabled(false);
  b.setFont(gdi::Font{QStringLiteral("Tahoma"), 8.25, true});
  // -2 is negative but within MousePointer's 16-bit range, so it must persist and round-trip.
  b.setMousePointer(-2);

  forms::PropertyBag bag;
  b.writeProperties(bag);
  EXPECT_EQ(keysOf(bag), (QStringList{"ButtonShape", "ButtonStyle", "ButtonStyleColors", "ButtonTheme",
                                      "ButtonType", "CaptionAlignment", "CaptionEffect", "CaptionStyle",
                                      "DropDown", "PictureAlignment", "BackColor", "BackColorPressed",
                                      "BackColorHover", "ForeColor", "EffectColor", "Caption",
                                      "FocusRect", "Value", "HandPointer", "Picture", "PictureGray", "Enabled",
                                      "Font", "MousePointer"}));

  // A fresh button on its own site reads the bag without initProperties. Writing it again must
  // reproduce the bag exactly, which shows that reading restores every written value unchanged.
  RecordingSite site2;
  TombolTarvex restored;
  restored.setSite(&site2);
  restored.readProperties(bag);
  forms::PropertyBag again;
  restored.writeProperties(again);
  EXPECT_EQ(again.entries(), bag.entries());
  EXPECT_EQ(restored.picture(), b.picture());  // pictures are shared, not copied
  EXPECT_EQ(restored.mousePointer(), -2);
  EXPECT_FALSE(restored.enabled());
}

// setButtonStyle(6) would set 0x00D2DEDD and scheme 3, as in the table. Reading the same style
// from a definition must leave the scheme Solid and all backgrounds at kFace.
TEST(ButtonPersistence, ReadingAppliesNoPresetsAndAnnouncesOnlyFontAndIcon) {
  RecordingSite site;
  TombolTarvex b;
  b.setSite(&site);
  forms::PropertyBag bag;
  bag.set(QStringLiteral("ButtonStyle"), 6);
  b.readProperties(bag);
  EXPECT_EQ(b.buttonStyle(), ButtonStyle::Flat);
  EXPECT_EQ(b.buttonStyleColors(), ButtonStyleColors::Solid);
  EXPECT_EQ(b.backColor(), kFace);
  EXPECT_EQ(b.backColorHover(), kFace);
  EXPECT_EQ(b.backColorPressed(), kFace);
  EXPECT_EQ(b.caption(), QStringLiteral("TombolTarvex"));  // a missing caption reads as the class name
  EXPECT_EQ(site.announced, (QStringList{"Font", "MouseIcon"}));
}

TEST(ButtonPersistence, ReadsColoursStoredSignedOrUnsigned) {
  TombolTarvex b;
  forms::PropertyBag bag;
  // The same colour stored three ways: as its negative signed 32-bit equivalent, as unsigned, and
  // as hex text. Each must read back as the unsigned colour.
  bag.set(QStringLiteral("BackColor"), qint32(0x8000000F - 0x100000000LL));
  bag.set(QStringLiteral("BackColorHover"), quint32(0x80000012));
  bag.set(QStringLiteral("BackColorPressed"), QStringLiteral("0x00FFFFFF"));
  b.readProperties(bag);
  EXPECT_EQ(b.backColor(), 0x8000000Fu);
  EXPECT_EQ(b.backColorHover(), 0x80000012u);
  EXPECT_EQ(b.backColorPressed(), 0x00FFFFFFu);
}

TEST(ButtonMousePointer, OutOfRangeFailsWithOverflowBeforeAnythingChanges) {
  Fixture f;
  // 32767 is set first as the last good value at the top of the 16-bit range. The failures can
  // then be seen to leave it in place.
  f.button.setMousePointer(32767);
  f.site.announced.clear();
  // 32768 and -32769 are one step past each end of the range. 100000 is further out. Each must
  // raise error 6 and not be wrapped.
  for (std::int32_t bad : {32768, -32769, 100000}) {
    try {
      f.button.setMousePointer(bad);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const forms::ControlError& e) {
      EXPECT_EQ(e.number(), 6);
    }
  }
  EXPECT_EQ(f.button.mousePointer(), 32767);
  EXPECT_TRUE(f.site.announced.isEmpty());
  // -32768, the bottom of the range, must still be accepted.
  f.button.setMousePointer(-32768);
  EXPECT_EQ(f.button.mousePointer(), -32768);
}

// readBack also fixes the type that property() is expected to return: qint32 for enumerations,
// quint32 for colours, qint16 for MousePointer and bool for flags.
struct NamedCase {
  const char* name;
  QVariant given;
  QVariant readBack;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class PropertiesByName : public testing::TestWithParam<NamedCase> {};

TEST_P(PropertiesByName, GoThroughTheSetters) {
  const NamedCase& c = GetParam();
  Fixture f;
  f.button.setButtonStyle(ButtonStyle::None);  // no border colours rewritten by the repaint
  f.site.announced.clear();
  ASSERT_TRUE(f.button.setProperty(QString::fromLatin1(c.name), c.given));
  EXPECT_EQ(f.button.property(QString::fromLatin1(c.name)), c.readBack);
  // value(0) is an empty string when nothing was announced, so this also fails if the setter
  // announced nothing.
  EXPECT_EQ(f.site.announced.value(0), QString::fromLatin1(c.name));
}

// The two fractional rows show rounding to the nearest integer, with halves going to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4. Hex text ("0x3") is accepted. DropDown keeps -7 as
// given. Value -1 reads as true. Both "False" and "false" are accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertiesByName,
    testing::Values(NamedCase{"ButtonShape", QStringLiteral("1"), qint32(1)},
                    NamedCase{"CaptionAlignment", 2.5, qint32(2)}, NamedCase{"CaptionStyle", 3.5, qint32(4)},
                    NamedCase{"ButtonStyleColors", 5, qint32(5)},
                    NamedCase{"ButtonTheme", QStringLiteral("0x3"), qint32(3)},
                    NamedCase{"DropDown", QStringLiteral("-7"), qint32(-7)},
                    NamedCase{"BackColor", QStringLiteral("0x00D2DEDD"), quint32(0x00D2DEDD)},
                    NamedCase{"BorderColorHover", QStringLiteral("0x80000012"), quint32(0x80000012)},
                    NamedCase{"ForeColor", QStringLiteral("255"), quint32(255)},
                    NamedCase{"Caption", QStringLiteral("Keluar"), QStringLiteral("Keluar")},
                    NamedCase{"FocusRect", QStringLiteral("False"), false},
                    NamedCase{"HandPointer", QStringLiteral("True"), true},
                    NamedCase{"Value", -1, true}, NamedCase{"Enabled", QStringLiteral("false"), false},
                    NamedCase{"MousePointer", QStringLiteral("99"), qint16(99)}),
    [](const testing::TestParamInfo<NamedCase>& i) { return std::string(i.param.name); });

// The font is kept by reference: a change to the object after it was given shows on
// the button at its next repaint, and the property gives back the same object.
TEST(ButtonFont, IsHeldByReference) {
  Fixture f;
  TombolTarvex& b = f.button;
  b.setCaption(QStringLiteral("Keluar"));
  auto font = std::make_shared<gdi::Font>(gdi::Font{QStringLiteral("Tahoma"), 8.25});
  b.setFont(font);
  // The caption box height at size 8.25 is the baseline for the change below.
  const int smallHeight = b.captionBox().h;

  // The shared object is changed directly and the button is only repainted. A taller caption box
  // proves the button reads this same object and not a copy.
  font->size = 16;
  b.repaint();
  EXPECT_GT(b.captionBox().h, smallHeight);
  EXPECT_EQ(b.font().get(), font.get());
  EXPECT_EQ(b.property(QStringLiteral("Font")).value<tombol_tarvex::FontObject>().get(), font.get());

  // By name: an object is shared as well; a description makes a new object.
  auto other = std::make_shared<gdi::Font>(gdi::Font{QStringLiteral("Verdana"), 9});
  ASSERT_TRUE(b.setProperty(QStringLiteral("Font"), QVariant::fromValue(other)));
  EXPECT_EQ(b.font().get(), other.get());
  // Text in the form "name,size" builds a new font object. The previous shared object keeps
  // "Verdana", so the description did not overwrite it.
  ASSERT_TRUE(b.setProperty(QStringLiteral("Font"), QStringLiteral("Tahoma,12")));
  EXPECT_NE(b.font().get(), other.get());
  EXPECT_EQ(b.font()->name, QStringLiteral("Tahoma"));
  EXPECT_EQ(other->name, QStringLiteral("Verdana"));
}

TEST(PropertiesByName, UnknownNamesAndUnreadableValuesAreRefused) {
  Fixture f;
  EXPECT_FALSE(f.button.setProperty(QStringLiteral("NoSuchThing"), 1));
  EXPECT_FALSE(f.button.property(QStringLiteral("NoSuchThing")).isValid());
  EXPECT_FALSE(f.button.setProperty(QStringLiteral("ButtonStyle"), QStringLiteral("six")));
  EXPECT_FALSE(f.button.setProperty(QStringLiteral("FocusRect"), QStringLiteral("maybe")));
  // Numbers beyond the property's range are refused, not wrapped into it.
  EXPECT_FALSE(f.button.setProperty(QStringLiteral("ButtonStyle"), qlonglong(1) << 32));
  EXPECT_FALSE(f.button.setProperty(QStringLiteral("BackColor"), qlonglong(1) << 33));
  // After all the refusals, the style is still the creation default and no call announced
  // anything.
  EXPECT_EQ(f.button.buttonStyle(), ButtonStyle::Bevel);
  EXPECT_TRUE(f.site.announced.isEmpty());
}

}  // namespace
