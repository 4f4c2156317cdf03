// The frame's properties: values on creation, setters, persistence in the window
// definition, access by name, the font held by reference, and the events.
#include <gtest/gtest.h>

#include "controls/xpframe/xp_frame.h"
#include "platform/forms/definition/property_bag.h"
#include "tests/support/picture_difference.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_site.h"

namespace {

using xpframe::XPFrame;

// Every property with its value on creation and a different value, in declared order.
struct PropertyCase {
  // The property's name, as used for access by name and in the site's announcements.
  const char* name;
  // The value a frame reports right after initProperties.
  QVariant initial;
  // A value that differs from the initial one, except for IconResID, where both are 0.
  QVariant other;
};

const std::vector<PropertyCase>& propertyCases() {
  static const std::vector<PropertyCase> cases = {
      {"HeaderAngle", 180, 45},
      {"BackAngle", 180, -90},
      {"BackDarkColor", 0x00FAE8DCu, 0x00FFFFFFu},
      {"BackLightColor", 0x00FCF4EFu, 0x00A6FBC4u},
      {"BorderColor", 0x00DCC1ADu, 0x8000000Fu},
      {"Caption", "XPFrame", "  Tintaro - TarvexLab Software"},
      {"HeaderDarkColor", 0x00EDC5A7u, 0x002F9623u},
      {"HeaderLightColor", 0x00F7E0D3u, 0x0018ED33u},
      {"Style", 0, 7},
      {"TextColor", 0x007B2D02u, 0x00C0FFC0u},
      {"HeaderHeight", 25, 40},
      {"CaptionAlignment", 0, 2},
      {"IconResID", 0, 0},  // only 0 can be set without an icon resource; see the icon tests
      {"Curvature", 10, 0},
  };
  return cases;
}

// If either side is a string, both are compared as text. Otherwise both are compared as 64-bit
// integers, so an int 25 and an unsigned 25u count as the same value.
bool sameValue(const QVariant& a, const QVariant& b) {
  if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) return a.toString() == b.toString();
  return a.toLongLong() == b.toLongLong();
}

TEST(FrameProperties, ValuesOnCreation) {
  XPFrame frame;
  frame.initProperties();
  for (const PropertyCase& c : propertyCases())
    EXPECT_TRUE(sameValue(frame.property(c.name), c.initial)) << c.name << " is " << frame.property(c.name).toString().toStdString();
  // This checks pointer identity, not just an equal description: the frame shares the surface's
  // own font object.
  EXPECT_EQ(frame.headerFont(), frame.surfaceFont()) << "a new frame's font is the surface's own font object";
  EXPECT_EQ(*frame.headerFont(), XPFrame::surfaceFontDescription());
  EXPECT_EQ(frame.headerFont()->name, "Tahoma");
  EXPECT_DOUBLE_EQ(frame.headerFont()->size, 8.25);
  EXPECT_TRUE(frame.headerFont()->bold);
  EXPECT_EQ(frame.surface().backColor(), 0x00C9F1FCu);
  EXPECT_FALSE(frame.hasIcon());
}

// Each setter stores the value, announces it under the property's own name and
// repaints (a mark left on the image disappears).
TEST(FrameProperties, SettersStoreAnnounceAndRepaint) {
  for (const PropertyCase& c : propertyCases()) {
    // IconResID is skipped because its case has no differing value to set.
    if (QString(c.name) == "IconResID") continue;  // its own steps, see the icon tests
    XPFrame frame;
    test_support::RecordingSite site;
    frame.setSite(&site);
    frame.initProperties();
    // The mark at (15,10) sits at the centre of the 30x20 surface, so any full repaint covers it.
    frame.surface().setSizePixels(30, 20);
    frame.surface().image().at(15, 10) = 0x00123456;  // a mark no paint makes
    EXPECT_TRUE(frame.setProperty(c.name, c.other)) << c.name;
    EXPECT_TRUE(sameValue(frame.property(c.name), c.other)) << c.name;
    // Exactly one announcement is expected, under the property's own name, and no others.
    EXPECT_EQ(site.announced, QStringList{c.name});
    EXPECT_NE(frame.surface().image().at(15, 10), 0x00123456u) << c.name << " did not repaint";
  }
}

TEST(FrameProperties, ByNameIgnoresCaseAndRefusesWhatDoesNotFit) {
  XPFrame frame;
  frame.initProperties();
  // Names match regardless of case, both when setting and when reading.
  EXPECT_TRUE(frame.setProperty("caption", "Tes"));
  EXPECT_EQ(frame.caption(), "Tes");
  EXPECT_EQ(frame.property("CAPTION").toString(), "Tes");
  // A colour may also be given as hexadecimal text.
  EXPECT_TRUE(frame.setProperty("bordercolor", "0x0026650C"));
  EXPECT_EQ(frame.borderColor(), 0x0026650Cu);
  // -2147483633 is the signed 32-bit form of 0x8000000F, since 4294967296 - 2147483633 =
  // 2147483663.
  EXPECT_TRUE(frame.setProperty("TextColor", -2147483633));  // a system colour as a signed 32-bit value
  EXPECT_EQ(frame.textColor(), 0x8000000Fu);

  struct Refused { const char* name; QVariant value; };
  // Each of these must be refused: an angle out of range, text where a number belongs, values
  // wider than 32 bits, an unknown name, and a plain number given as the font.
  for (const Refused& r : {Refused{"HeaderAngle", 40000}, Refused{"BackAngle", "abc"}, Refused{"Style", 1LL << 40},
                           Refused{"BorderColor", 1LL << 33}, Refused{"NoSuchProperty", 1}, Refused{"HeaderFont", 5}}) {
    EXPECT_FALSE(frame.setProperty(r.name, r.value)) << r.name;
  }
  // A refused set leaves the earlier value untouched.
  EXPECT_EQ(frame.headerAngle(), 180);
  // An unknown name reads back as an invalid QVariant rather than a default value.
  EXPECT_FALSE(frame.property("NoSuchProperty").isValid());
}

// The font is kept by reference: a change to the object shows in the frame.
TEST(FrameProperties, HeaderFontIsHeldByReference) {
  XPFrame frame;
  test_support::RecordingSite site;
  frame.setSite(&site);
  frame.initProperties();
  auto font = std::make_shared<gdi::Font>();
  font->name = "Tahoma";
  frame.setHeaderFont(font);
  EXPECT_EQ(site.announced, QStringList{"HeaderFont"});
  // The size is changed after the font was handed over; the frame sees the change because it holds
  // the same object.
  font->size = 12;
  EXPECT_EQ(frame.headerFont().get(), font.get());
  EXPECT_DOUBLE_EQ(frame.headerFont()->size, 12);
  EXPECT_EQ(frame.property("HeaderFont").value<xpframe::FontObject>().get(), font.get());
}

// --- persistence -------------------------------------------------------------------------

QStringList keysOf(const forms::PropertyBag& bag) {
  QStringList keys;
  // Keys are collected in the bag's entry order, which lets the round-trip test check the order
  // they were written in.
  for (const auto& [key, value] : bag.entries()) keys << key;
  return keys;
}

// After initProperties every value is a default, and defaults are not written, so the bag stays
// empty.
TEST(FramePersistence, DefaultsAreNotWritten) {
  XPFrame frame;
  frame.initProperties();
  forms::PropertyBag bag;
  frame.writeProperties(bag);
  EXPECT_TRUE(bag.isEmpty()) << keysOf(bag).join(",").toStdString();
}

TEST(FramePersistence, RoundTripInWritingOrder) {
  XPFrame frame;
  frame.initProperties();
  // IconResID's other value equals its default, so it is not written; that is why 14 keys are
  // expected below.
  for (const PropertyCase& c : propertyCases()) frame.setProperty(c.name, c.other);
  // The font starts from the surface's description and is made italic, so it differs from the
  // default and gets written.
  auto font = std::make_shared<gdi::Font>(XPFrame::surfaceFontDescription());
  font->italic = true;
  frame.setHeaderFont(font);

  forms::PropertyBag bag;
  frame.writeProperties(bag);
  // The writing order is not the declared order used by propertyCases.
  EXPECT_EQ(keysOf(bag), (QStringList{"HeaderAngle", "BackAngle", "HeaderLightColor", "HeaderDarkColor",
                                      "BackLightColor", "BackDarkColor", "BorderColor", "TextColor", "Caption",
                                      "Style", "CaptionAlignment", "HeaderHeight", "HeaderFont", "Curvature"}));
  // 0x8000000F is stored as a signed 32-bit integer, -2147483633.
  EXPECT_EQ(bag.read("BorderColor", {}).toLongLong(), std::int32_t(0x8000000F)) << "colours are 32-bit integers";

  XPFrame copy;
  // The copy skips initProperties, so every value it reports must come from the bag.
  copy.readProperties(bag);
  for (const PropertyCase& c : propertyCases())
    EXPECT_TRUE(sameValue(copy.property(c.name), c.other)) << c.name;
  // The font is compared by description, because the copy holds its own font object.
  EXPECT_EQ(*copy.headerFont(), *font);
}

// Every window's definition stores only the six colours and the caption, in lower case.
TEST(FramePersistence, WindowDefinitionGetsTheDefaults) {
  // Keys are lower case and are matched regardless of case; any property missing from the bag
  // keeps its default.
  forms::PropertyBag bag;
  bag.set("headerlightcolor", 0x0018ED33);
  bag.set("headerdarkcolor", 0x002F9623);
  bag.set("backlightcolor", 0x00A6FBC4);
  bag.set("backdarkcolor", 0x00FFFFFF);
  bag.set("bordercolor", 0x0026650C);
  bag.set("textcolor", 0x00C0FFC0);
  bag.set("caption", "  Tintaro - TarvexLab Software");
  XPFrame frame;
  test_support::RecordingSite site;
  frame.setSite(&site);
  frame.surface().setSizePixels(20, 20);
  const gdi::Surface before = frame.surface().image();
  frame.readProperties(bag);

  EXPECT_EQ(frame.headerLightColor(), 0x0018ED33u);
  EXPECT_EQ(frame.headerDarkColor(), 0x002F9623u);
  EXPECT_EQ(frame.backLightColor(), 0x00A6FBC4u);
  EXPECT_EQ(frame.backDarkColor(), 0x00FFFFFFu);
  EXPECT_EQ(frame.borderColor(), 0x0026650Cu);
  EXPECT_EQ(frame.textColor(), 0x00C0FFC0u);
  EXPECT_EQ(frame.caption(), "  Tintaro - TarvexLab Software");
  EXPECT_EQ(frame.headerAngle(), 180);
  EXPECT_EQ(frame.backAngle(), 180);
  EXPECT_EQ(frame.headerHeight(), 25);
  EXPECT_EQ(frame.curvature(), 10);
  EXPECT_EQ(frame.captionAlignment(), 0);
  EXPECT_EQ(frame.style(), 0);
  // With no font in the bag, the frame shares the surface's font object.
  EXPECT_EQ(frame.headerFont(), frame.surfaceFont());
  EXPECT_FALSE(frame.hasIcon());
  // Reading properties must not notify the site and must not repaint.
  EXPECT_TRUE(site.announced.isEmpty()) << "reading announces nothing";
  EXPECT_TRUE(test_support::samePicture(frame.surface().image(), before)) << "reading does not paint";
}

// --- events --------------------------------------------------------------------------------

TEST(FrameEvents, ResizeAndShowRepaintThenRaiseResize) {
  // Both paths are run, showing and resizing, and each is expected to behave the same way.
  for (bool show : {false, true}) {
    XPFrame frame;
    test_support::RecordingSite site;
    frame.setSite(&site);
    frame.initProperties();
    frame.surface().setSizePixels(30, 20);
    frame.surface().image().at(15, 10) = 0x00123456;
    bool paintedFirst = false;
    // The handler runs while Resize is being raised. The mark is already gone only if the repaint
    // came before the event.
    site.onEvent = [&](const QString&, forms::EventArgs&) {
      paintedFirst = frame.surface().image().at(15, 10) != 0x00123456u;
    };
    show ? frame.shown() : frame.resized();
    EXPECT_EQ(site.eventNames(), QStringList{"Resize"});
    EXPECT_TRUE(paintedFirst);
  }
}

TEST(FrameEvents, InputIsRaisedWithItsArguments) {
  XPFrame frame;
  test_support::RecordingSite site;
  frame.setSite(&site);
  // Mouse arguments come in the order button, shift state, x, y.
  frame.mouseDown(forms::mouse::kLeft, forms::shift::kShift, 3.5f, 4.0f);
  frame.mouseMove(0, 0, 5.0f, 6.25f);
  frame.mouseUp(forms::mouse::kRight, forms::shift::kCtrl, 7.0f, 8.0f);
  frame.click();
  EXPECT_EQ(site.eventNames(), (QStringList{"MouseDown", "MouseMove", "MouseUp", "Click"}));
  ASSERT_EQ(site.events.size(), 4u);
  const forms::EventArgs& down = site.events[0].args;
  ASSERT_EQ(down.size(), 4);
  EXPECT_EQ(down[0].value<short>(), forms::mouse::kLeft);
  EXPECT_EQ(down[1].value<short>(), forms::shift::kShift);
  EXPECT_FLOAT_EQ(down[2].value<float>(), 3.5f);
  EXPECT_FLOAT_EQ(down[3].value<float>(), 4.0f);
  EXPECT_FLOAT_EQ(site.events[1].args[3].value<float>(), 6.25f);
  EXPECT_EQ(site.events[2].args[0].value<short>(), forms::mouse::kRight);
  // Click is raised with no arguments.
  EXPECT_TRUE(site.events[3].args.isEmpty());
}

}  // namespace
