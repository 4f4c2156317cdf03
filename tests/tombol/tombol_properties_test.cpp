// The button's properties: the values of a new instance, what a definition stores
// and restores, the setters' announced names and their design-time differences, the
// hand pointer and the access key.

#include <gtest/gtest.h>

#include <functional>

#include "tests/tombol/button_site.h"
#include "controls/tombol/tombol.h"
#include "platform/resources/program_cursors.h"
#include "platform/resources/program_module.h"

using tombol::Tombol;

namespace {

const gdi::ColorRef kFace = *gdi::systemColor(15);
const gdi::ColorRef kText = *gdi::systemColor(18);

// Collects the keys in the order entries() yields them, so comparing the result with kAllKeys
// checks their order as well as which keys are present.
QStringList keysOf(const forms::PropertyBag& bag) {
  QStringList keys;
  for (const auto& [k, v] : bag.entries()) keys << k;
  return keys;
}

// The 23 keys writeProperties emits, in the order it emits them. A new stored property must go
// here at the position it is written. The over picture is stored under PICH, and no PICO key
// appears.
const QStringList kAllKeys = {"BCOL",  "BCOLO", "FCOL",   "FCOLO", "MCOL",  "BTYPE", "TX",    "ENAB",
                              "FONT",  "COLTYPE", "FOCUSR", "MPTR", "MICON", "HAND", "SOFT",  "PICN",
                              "PICH",  "PICPOS", "UMCOL", "NGREY", "FX",    "CHECK", "VALUE"};

// A fresh Button takes its caption from the control's name and starts on an 83 x 28 surface. The
// version is checked both through its getter and through the generic property lookup by name.
TEST(NewInstance, ReadsItsNameAsCaptionAndSystemColoursAsPlainColours) {
  Button t;
  const Tombol& b = t.b;
  EXPECT_EQ(b.caption(), QStringLiteral("Tombol1"));
  EXPECT_EQ(b.buttonType(), 2);
  EXPECT_EQ(b.colorScheme(), 1);
  EXPECT_EQ(b.maskColor(), 0x00C0C0C0u);
  // The colours are the tones a system scheme makes, not the desktop colour names.
  EXPECT_EQ(b.backColor(), kFace);
  EXPECT_EQ(b.backOver(), kFace);
  EXPECT_EQ(b.foreColor(), kText);
  EXPECT_EQ(b.foreOver(), kText);
  EXPECT_TRUE(b.enabled());
  EXPECT_TRUE(b.showFocusRect());
  EXPECT_TRUE(b.useMaskColor());
  EXPECT_EQ(b.surface().image().width(), 83);
  EXPECT_EQ(b.surface().image().height(), 28);
  EXPECT_EQ(b.version(), QStringLiteral("2.0.6"));
  EXPECT_EQ(b.property(QStringLiteral("Version")).toString(), QStringLiteral("2.0.6"));
}

// The fallbacks given to read (0, true, 5) differ from the stored values, so a key that was never
// written would fail these checks. MPTR must be stored as a 16-bit short.
TEST(Persistence, WritesEveryKeyInOrderAlsoDefaults) {
  Button t;
  forms::PropertyBag bag;
  t.b.writeProperties(bag);
  EXPECT_EQ(keysOf(bag), kAllKeys);
  EXPECT_EQ(bag.read(QStringLiteral("BTYPE"), 0).toInt(), 2);
  EXPECT_EQ(bag.read(QStringLiteral("VALUE"), true).toBool(), false);
  EXPECT_EQ(bag.read(QStringLiteral("MPTR"), 5).typeId(), QMetaType::Short);
}

// With an empty bag every property takes its default. The caption reads back as an empty string,
// unlike the name-derived caption of a new instance.
TEST(Persistence, MissingKeysReadAsTheirDefaults) {
  Button t(false);
  t.b.readProperties(forms::PropertyBag());
  const Tombol& b = t.b;
  EXPECT_EQ(b.backColor(), kFace);
  EXPECT_EQ(b.backOver(), kFace);
  EXPECT_EQ(b.foreColor(), kText);
  EXPECT_EQ(b.foreOver(), kText);
  EXPECT_EQ(b.maskColor(), 0x00C0C0C0u);
  EXPECT_EQ(b.buttonType(), 2);
  EXPECT_EQ(b.caption(), QString());
  EXPECT_TRUE(b.enabled());
  EXPECT_EQ(b.colorScheme(), 1);
  EXPECT_TRUE(b.showFocusRect());
  EXPECT_EQ(b.mousePointer(), 0);
  EXPECT_FALSE(b.handPointer());
  EXPECT_TRUE(b.useMaskColor());
  EXPECT_FALSE(b.checkBoxBehaviour());
  EXPECT_FALSE(b.value());
}

// Only BCOL and FCOL are given. The missing BCOLO and FCOLO fall back to the colours just read. A
// value with the high bit set, 0x80000008, is kept exactly as given and is not turned into a tone.
TEST(Persistence, HoverColoursDefaultToTheColoursJustRead) {
  Button t(false);
  forms::PropertyBag bag;
  bag.set(QStringLiteral("BCOL"), 0x00123456);
  bag.set(QStringLiteral("FCOL"), uint(0x80000008));
  t.b.readProperties(bag);
  EXPECT_EQ(t.b.backOver(), 0x00123456u);
  EXPECT_EQ(t.b.foreOver(), 0x80000008u);
}

// Every property is set away from its default, written, and read into a second button. A round
// trip that drops or swaps any key then shows up as a mismatch.
TEST(Persistence, RoundTripKeepsEveryValue) {
  Button a;
  a.b.setBackColor(0x00102030);
  a.b.setBackOver(0x00405060);
  a.b.setForeColor(0x8000000E);
  a.b.setForeOver(0x00FF00FF);
  a.b.setMaskColor(0x00FF00FF);
  a.b.setButtonType(9);
  a.b.setCaption(QStringLiteral("&Lanjut"));
  a.b.setEnabled(false);
  a.b.setColorScheme(2);
  a.b.setShowFocusRect(false);
  a.b.setMousePointer(2);
  a.b.setSoftBevel(true);
  a.b.setPicturePosition(3);
  a.b.setUseMaskColor(false);
  a.b.setUseGreyscale(true);
  a.b.setSpecialEffect(2);
  a.b.setCheckBoxBehaviour(true);
  a.b.setValue(true);
  forms::PropertyBag bag;
  a.b.writeProperties(bag);

  Button b(false);
  b.b.readProperties(bag);
  // Compares the stored property records directly, so colours are checked as stored rather than as
  // the tones they resolve to.
  const tombol::TombolProperties& p = a.b.properties();
  const tombol::TombolProperties& q = b.b.properties();
  EXPECT_EQ(q.backColor, p.backColor);
  EXPECT_EQ(q.backOver, p.backOver);
  EXPECT_EQ(q.foreColor, p.foreColor);
  EXPECT_EQ(q.foreOver, p.foreOver);
  EXPECT_EQ(q.maskColor, p.maskColor);
  EXPECT_EQ(q.buttonType, 9);
  EXPECT_EQ(q.caption, QStringLiteral("&Lanjut"));
  EXPECT_FALSE(q.enabled);
  // Reading Enabled also pushes it into the surface, not only into the record.
  EXPECT_FALSE(b.b.surface().enabled());
  EXPECT_EQ(q.colorScheme, 2);
  EXPECT_FALSE(q.showFocusRect);
  // A definition without the hand keeps the pointer it stores.
  EXPECT_EQ(b.b.mousePointer(), 2);
  EXPECT_TRUE(q.softBevel);
  EXPECT_EQ(q.picturePosition, 3);
  EXPECT_FALSE(q.useMaskColor);
  EXPECT_TRUE(q.useGreyscale);
  EXPECT_EQ(q.specialEffect, 2);
  EXPECT_TRUE(q.checkBoxBehaviour);
  EXPECT_TRUE(q.value);
  // The access key comes from the letter after '&' in the caption: "&Lanjut" gives a lower-case
  // 'l'.
  EXPECT_EQ(b.b.accessKey(), QChar(u'l'));
  EXPECT_EQ(b.b.font(), a.b.font());
}

// --- setters ------------------------------------------------------------------------------

struct SetterCase {
  // Used both as the test's name suffix and by PrintTo.
  const char* name;
  std::function<void(Tombol&)> set;
  // The exact keys the site records, in order. An empty list means the setter must announce
  // nothing.
  QStringList announced;
};

// Lets gtest print a case by its name instead of dumping the bytes of the std::function.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class SetterAnnouncements : public testing::TestWithParam<SetterCase> {};

// Each case starts from a fresh Button, so the site holds only this setter's announcements.
// Comparing the whole list also catches duplicate or extra keys.
TEST_P(SetterAnnouncements, AnnounceTheirKey) {
  Button t;
  GetParam().set(t.b);
  EXPECT_EQ(t.site.announced, GetParam().announced);
}

// A 4 x 3 surface shared by the MouseIcon and picture cases. Dereferencing create assumes creation
// succeeds.
const gdi::Picture kPicture = std::make_shared<const gdi::Surface>(*gdi::Surface::create(4, 3, 0));

// setFontBold and setFontSize announce nothing, whereas setFont announces FONT.
INSTANTIATE_TEST_SUITE_P(
    Table, SetterAnnouncements,
    testing::Values(
        SetterCase{"BackColor", [](Tombol& b) { b.setBackColor(1); }, {"BCOL"}},
        SetterCase{"BackOver", [](Tombol& b) { b.setBackOver(1); }, {"BCOLO"}},
        SetterCase{"ForeColor", [](Tombol& b) { b.setForeColor(1); }, {"FCOL"}},
        SetterCase{"ForeOver", [](Tombol& b) { b.setForeOver(1); }, {"FCOLO"}},
        SetterCase{"MaskColor", [](Tombol& b) { b.setMaskColor(1); }, {"MCOL"}},
        SetterCase{"ButtonType", [](Tombol& b) { b.setButtonType(3); }, {"BTYPE"}},
        SetterCase{"Caption", [](Tombol& b) { b.setCaption(QStringLiteral("x")); }, {"TX"}},
        SetterCase{"Enabled", [](Tombol& b) { b.setEnabled(false); }, {"ENAB"}},
        SetterCase{"Font", [](Tombol& b) { b.setFont(gdi::Font()); }, {"FONT"}},
        SetterCase{"FontBoldIsNotAnnounced", [](Tombol& b) { b.setFontBold(true); }, {}},
        SetterCase{"FontSizeIsNotAnnounced", [](Tombol& b) { b.setFontSize(12.0f); }, {}},
        SetterCase{"ColorScheme", [](Tombol& b) { b.setColorScheme(3); }, {"COLTYPE"}},
        SetterCase{"ShowFocusRect", [](Tombol& b) { b.setShowFocusRect(false); }, {"FOCUSR"}},
        SetterCase{"MousePointer", [](Tombol& b) { b.setMousePointer(2); }, {"MPTR"}},
        SetterCase{"MouseIcon", [](Tombol& b) { b.setMouseIcon(kPicture); }, {"MICON"}},
        SetterCase{"HandPointer", [](Tombol& b) { b.setHandPointer(true); }, {"HAND"}},
        SetterCase{"SoftBevel", [](Tombol& b) { b.setSoftBevel(true); }, {"SOFT"}},
        SetterCase{"PictureNormal", [](Tombol& b) { b.setPictureNormal(kPicture); }, {"PICN"}},
        // stored under PICH, announced under its own short name
        SetterCase{"PictureOver", [](Tombol& b) { b.setPictureOver(kPicture); }, {"PICO"}},
        SetterCase{"PicturePosition", [](Tombol& b) { b.setPicturePosition(2); }, {"PICPOS"}},
        SetterCase{"UseMaskColor", [](Tombol& b) { b.setUseMaskColor(false); }, {"UMCOL"}},
        SetterCase{"UseGreyscale", [](Tombol& b) { b.setUseGreyscale(true); }, {"NGREY"}},
        SetterCase{"SpecialEffect", [](Tombol& b) { b.setSpecialEffect(1); }, {"FX"}},
        SetterCase{"CheckBoxBehaviour", [](Tombol& b) { b.setCheckBoxBehaviour(true); }, {"CHECK"}},
        SetterCase{"Value", [](Tombol& b) { b.setValue(true); }, {"VALUE"}}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

struct DesignTimeCase {
  const char* name;
  // False means the site is in the designer.
  bool userMode;
  bool backColour;  // BackColor, else ForeColor
  // Whether the matching hover colour should take the newly set colour.
  bool hoverFollows;
};

void PrintTo(const DesignTimeCase& c, std::ostream* os) { *os << c.name; }

class HoverColourAtDesignTime : public testing::TestWithParam<DesignTimeCase> {};

TEST_P(HoverColourAtDesignTime, FollowsOnlyInTheDesigner) {
  const DesignTimeCase& c = GetParam();
  Button t;
  t.site.userMode = c.userMode;
  // Captured before the set, so the run-time cases prove the hover colour is left untouched.
  const gdi::OleColor overBefore = c.backColour ? t.b.backOver() : t.b.foreOver();
  if (c.backColour)
    t.b.setBackColor(0x00010203);
  else
    t.b.setForeColor(0x00010203);
  const gdi::OleColor over = c.backColour ? t.b.backOver() : t.b.foreOver();
  EXPECT_EQ(over, c.hoverFollows ? 0x00010203u : overBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, HoverColourAtDesignTime,
                         testing::Values(DesignTimeCase{"BackColorDesign", false, true, true},
                                         DesignTimeCase{"BackColorRun", true, true, false},
                                         DesignTimeCase{"ForeColorDesign", false, false, true},
                                         DesignTimeCase{"ForeColorRun", true, false, false}),
                         [](const testing::TestParamInfo<DesignTimeCase>& info) {
                           return std::string(info.param.name);
                         });

// The default Button site behaves as run time here. Only the copy whose site has userMode false
// gets a bold font from type 5.
TEST(Setters, ButtonTypeFiveMakesTheFontBoldOnlyInTheDesigner) {
  Button run;
  run.b.setButtonType(5);
  EXPECT_FALSE(run.b.fontBold());
  Button design;
  design.site.userMode = false;
  design.b.setButtonType(5);
  EXPECT_TRUE(design.b.fontBold());
}

// Type 13 gives an elliptical window region over the whole 83 x 28 surface. Its focus box is inset
// by 3 on each side: 83 - 3 = 80 on the right and 28 - 3 = 25 at the bottom.
TEST(Setters, ButtonTypeRebuildsTheRegion) {
  Button t;
  t.b.setButtonType(13);
  EXPECT_EQ(*t.b.surface().windowRegion(), gdi::Region::ellipse(0, 0, 83, 28));
  EXPECT_EQ(t.b.layout().focusBox, (gdi::Rect{3, 3, 80, 25}));
}

// MPTR is stored as a short, and 40000 is above 32767. The setter throws ControlError 6 before
// announcing anything.
TEST(Setters, MousePointerOutside16BitsIsAnOverflow) {
  Button t;
  try {
    t.b.setMousePointer(40000);
    FAIL() << "no error";
  } catch (const forms::ControlError& e) {
    EXPECT_EQ(e.number(), 6);
  }
  EXPECT_TRUE(t.site.announced.isEmpty());
}

// fontSize returns the size rounded to a whole number, 9.75 to 10, while the font itself keeps
// 9.75 exactly.
TEST(Setters, FontSizeReadsRounded) {
  Button t;
  t.b.setFontSize(9.75f);
  EXPECT_EQ(t.b.fontSize(), 10);
  EXPECT_DOUBLE_EQ(t.b.font().size, 9.75);
}

// Turning the hand on sets MousePointer to 99 and gives the surface the program's hand cursor,
// with its image and hot spot. Turning it off sets the pointer to 1, not back to the earlier 0,
// and clears the cursor picture.
TEST(HandPointer, ShowsTheProgramsHandAndGoesBackToTheArrow) {
  Button t;
  t.b.setHandPointer(true);
  EXPECT_EQ(t.b.mousePointer(), 99);
  ASSERT_TRUE(t.b.surface().cursorPicture());
  const auto hand = resources::loadProgramCursor(resources::kHandCursorId);
  ASSERT_TRUE(hand);
  EXPECT_EQ(t.b.surface().cursorPicture()->image, hand->image);
  EXPECT_EQ(t.b.surface().cursorPicture()->hotSpot, (gdi::Point{hand->hotX, hand->hotY}));
  t.b.setHandPointer(false);
  EXPECT_EQ(t.b.mousePointer(), 1);
  EXPECT_FALSE(t.b.surface().cursorPicture());
}

// Loads the hand cursor resource directly: 32 x 32, with fully transparent pixels in opposite
// corners.
TEST(HandPointer, CursorResourceHasSeeThroughCornersAndAnOpaqueHand) {
  const auto hand = resources::loadProgramCursor(resources::kHandCursorId);
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->image.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(hand->image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(hand->image.pixel(31, 31)), 0);
  // The hot spot is the tip of the pointing finger: an opaque edge pixel.
  EXPECT_EQ(hand->image.pixel(hand->hotX, hand->hotY), qRgba(0, 0, 0, 255));
  EXPECT_EQ(hand->image.pixel(8, 10), qRgba(255, 255, 255, 255));  // inside the palm
}

// The complete bytes of resource "#101" decode. Dropping only the last byte, or keeping just the
// first 30, must make decodeCursor return nothing rather than a partial cursor.
TEST(HandPointer, TruncatedResourceIsRefused) {
  const auto bytes = resources::programResources().find(QStringLiteral("#101"), resources::kTypeCursor);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(resources::decodeCursor(*bytes));
  EXPECT_FALSE(resources::decodeCursor(bytes->first(bytes->size() - 1)));
  EXPECT_FALSE(resources::decodeCursor(bytes->first(30)));
}

// The letter after '&' becomes the surface's access key: "Ke&luar" gives "l". A lone "&" with
// nothing after it leaves no access key.
TEST(AccessKey, CaptionSetsTheSurfacesAccessKeys) {
  Button t;
  t.b.setCaption(QStringLiteral("Ke&luar"));
  EXPECT_EQ(t.b.surface().accessKeys(), QStringLiteral("l"));
  t.b.setCaption(QStringLiteral("&"));
  EXPECT_EQ(t.b.surface().accessKeys(), QString());
}

// Names match regardless of case ("buttontype"). String values are parsed by the property's type:
// "0xE" as hex 14, "0x8000000F" kept as the raw value, and "True" as a boolean.
TEST(ByName, EveryPropertyNameReachesItsSetter) {
  Button t;
  EXPECT_TRUE(t.b.setProperty(QStringLiteral("buttontype"), QStringLiteral("0xE")));
  EXPECT_EQ(t.b.buttonType(), 14);
  EXPECT_TRUE(t.b.setProperty(QStringLiteral("BackColor"), QStringLiteral("0x8000000F")));
  EXPECT_EQ(t.b.backColor(), 0x8000000Fu);
  EXPECT_TRUE(t.b.setProperty(QStringLiteral("CheckBoxBehaviour"), QStringLiteral("True")));
  EXPECT_TRUE(t.b.checkBoxBehaviour());
  // setProperty returns false for the read-only Version, for an unknown name and for a value that
  // cannot be parsed, such as "dua" for a number.
  EXPECT_FALSE(t.b.setProperty(QStringLiteral("Version"), QStringLiteral("3")));
  EXPECT_FALSE(t.b.setProperty(QStringLiteral("NoSuchProperty"), 1));
  EXPECT_FALSE(t.b.setProperty(QStringLiteral("ButtonType"), QStringLiteral("dua")));
}

}  // namespace
