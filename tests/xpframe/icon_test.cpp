// The header icon: loading it from the program's bitmap resources, refusing
// resources that are not 32-bit or do not hold the pixels their header claims, the
// IconResID setter's own steps, and the alpha blend over the header.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "controls/xpframe/icon_surface.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/forms/definition/property_bag.h"
#include "platform/resources/bitmap_info_header.h"
#include "platform/resources/program_bitmaps.h"
#include "platform/resources/program_module.h"
#include "tests/support/picture_difference.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_site.h"

namespace {

using xpframe::XPFrame;

// A bitmap resource: a header with the given fields followed by `pixelBytes` bytes.
std::vector<std::uint8_t> bitmapResource(int width, int height, int bitCount, std::size_t pixelBytes) {
  // Only width, height and bit count are set. The other header fields keep BitmapInfoHeader's
  // defaults.
  resources::BitmapInfoHeader h;
  h.width = width;
  h.height = height;
  h.bitCount = std::uint16_t(bitCount);
  const auto head = h.toBytes();
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  // Exactly pixelBytes bytes of 0x80 follow the header, whatever the header claims. This is how
  // the truncated cases are built.
  bytes.resize(bytes.size() + pixelBytes, 0x80);
  return bytes;
}

// Test resources beside the program's own, added once.
void addTestResources() {
  // The static local is initialised once by the lambda. The test entries are therefore added to
  // the shared program table only on the first call, although every FrameIcon SetUp calls this.
  static const bool added = [] {
    auto& table = resources::programResources();
    table.add("#900", resources::kTypeBitmap, bitmapResource(4, 4, 24, 4 * 4 * 3));
    // A 21x21 32-bit bitmap that is one byte short of its pixels.
    table.add("#901", resources::kTypeBitmap, bitmapResource(21, 21, 32, 21 * 21 * 4 - 1));
    auto shortHeader = bitmapResource(4, 4, 32, 0);
    // The header is cut to 30 bytes, shorter than the 40 that the test below requires.
    shortHeader.resize(30);
    table.add("#902", resources::kTypeBitmap, shortHeader);
    table.add("#903", resources::kTypeBitmap, bitmapResource(-4, 4, 32, 64));
    table.add("#904", resources::kTypeBitmap, bitmapResource(4, 0, 32, 64));
    // Dimensions whose pixel or byte counts exceed 32 bits. Each comes with only 64 pixel bytes.
    table.add("#905", resources::kTypeBitmap, bitmapResource(0x40000000, 0x40000000, 32, 64));
    table.add("#906", resources::kTypeBitmap, bitmapResource(0x7FFFFFFF, -0x7FFFFFFF - 1, 32, 64));
    table.add("#907", resources::kTypeBitmap, bitmapResource(-0x7A2FFFFC, 0x60C00000, 32, 64));
    // A well-formed 32-bit bitmap stored under resource type 10 instead of the bitmap type.
    table.add("NOTABITMAP", 10, bitmapResource(4, 4, 32, 64));
    return true;
  }();
  (void)added;
}

// Reference blend of the three low channels, with the alpha taken from the icon's top byte and
// integer division truncating. The result's top byte is zero. Example: under 0, icon 255, alpha
// 128 gives (0·127 + 255·128)/255 = 128.
std::uint32_t blend(std::uint32_t under, std::uint32_t icon) {
  const std::uint32_t a = icon >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t d = (under >> shift) & 0xFF, s = (icon >> shift) & 0xFF;
    out |= ((d * (255 - a) + s * a) / 255) << shift;
  }
  return out;
}

class FrameIcon : public ::testing::Test {
 protected:
  // The site is given before initProperties. The empty caption keeps text out of the header, and
  // the announcements from setup are cleared.
  void SetUp() override {
    addTestResources();
    frame.setSite(&site);
    frame.initProperties();
    frame.surface().setSizePixels(60, 40);
    frame.setCaption(QString());
    site.announced.clear();
  }
  // Resets the program-file override, so the test that changes it leaves the others reading the
  // real program.
  void TearDown() override { resources::setProgramFilePathOverride({}); }

  XPFrame frame;
  test_support::RecordingSite site;
};

// Ids that name no usable 32-bit bitmap: the setter raises 1000, keeps the value,
// announces nothing and leaves no icon.
TEST_F(FrameIcon, UnusableResourcesRaiseAndKeepTheValue) {
  struct Case { const char* why; QVariant id; };
  for (const Case& c : {Case{"missing number", 777}, Case{"missing name", "NOSUCH"}, Case{"24 bits", 900},
                        Case{"truncated pixels", 901}, Case{"header shorter than 40 bytes", "902"},
                        Case{"negative width", 903}, Case{"zero height", 904},
                        Case{"pixel count overflows", 905}, Case{"extreme width and height", 906},
                        Case{"image size of a large negative width overflows", 907},
                        Case{"not of the bitmap type", "NotABitmap"}}) {
    site.announced.clear();
    try {
      frame.setIconResID(c.id);
      ADD_FAILURE() << c.why << ": no error";
    } catch (const forms::ControlError& e) {
      EXPECT_EQ(e.number(), 1000) << c.why;
      EXPECT_EQ(e.description(), "Resource ID not found or resource file not compiled") << c.why;
    }
    // The id is stored even though loading failed.
    EXPECT_EQ(frame.iconResID(), c.id) << c.why;
    EXPECT_TRUE(site.announced.isEmpty()) << c.why;
    EXPECT_FALSE(frame.hasIcon()) << c.why;
  }
}

TEST_F(FrameIcon, ZeroWithoutIconStillAnnounces) {
  // A pixel is marked by hand. It still holds the mark after clearing, which shows that clearing
  // the icon does not repaint.
  frame.surface().image().at(30, 20) = 0x00123456;
  frame.setIconResID(0);
  EXPECT_EQ(site.announced, QStringList{"IconResID"});
  EXPECT_FALSE(frame.hasIcon());
  EXPECT_EQ(frame.surface().image().at(30, 20), 0x00123456u) << "clearing the icon does not repaint";
}

TEST_F(FrameIcon, ClearingKeepsThePictureUntilTheNextRepaint) {
  frame.setIconResID(resources::kFrameIconId);
  // shown is a copy of the picture with the icon, taken before the icon is cleared.
  const gdi::Surface shown = frame.surface().image();
  frame.setIconResID(0);
  EXPECT_FALSE(frame.hasIcon());
  EXPECT_TRUE(test_support::samePicture(frame.surface().image(), shown));
}

// The icon is found by number, by numeric text and by name in any case; each draws
// the program's icon blended over the header at (2, 2).
TEST_F(FrameIcon, GoodResourceIsBlendedAtTwoTwo) {
  // The same setup without an icon gives the header that the icon must be blended over.
  XPFrame plain;
  plain.initProperties();
  plain.surface().setSizePixels(60, 40);
  plain.setCaption(QString());
  const gdi::Surface& under = plain.surface().image();

  for (const QVariant& id : {QVariant(resources::kFrameIconId), QVariant("101"), QVariant("frameicon")}) {
    // Resetting to 0 makes each id load afresh. The announcements are cleared after the reset, so
    // only the load's own announcement is counted.
    frame.setIconResID(0);
    site.announced.clear();
    frame.setIconResID(id);
    EXPECT_TRUE(frame.hasIcon());
    EXPECT_EQ(site.announced, QStringList{"IconResID"});
    const gdi::Surface& image = frame.surface().image();
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // Outside the icon's square at (2, 2), pixels must equal the plain frame's. Inside it,
        // they must equal the blend.
        const int ix = x - 2, iy = y - 2;
        const bool onIcon = ix >= 0 && iy >= 0 && ix < resources::kFrameIconSize && iy < resources::kFrameIconSize;
        const std::uint32_t want =
            onIcon ? blend(under.at(x, y), resources::frameIconPixel(ix, iy)) : under.at(x, y) & 0xFFFFFF;
        if ((image.at(x, y) & 0xFFFFFF) != want) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pixels off the blended icon for id " << id.toString().toStdString();
  }
}

// A load that fails before the new surface is made keeps the old icon; one that
// fails after it (pixels missing) has already let the old one go.
TEST_F(FrameIcon, FailedLoadAfterAGoodOne) {
  struct Case { QVariant id; bool keepsIcon; };
  // Missing id 777 and 24-bit #900 keep the earlier icon. Truncated #901 and negative-width #903
  // lose it.
  for (const Case& c : {Case{777, true}, Case{900, true}, Case{901, false}, Case{903, false}}) {
    frame.setIconResID(resources::kFrameIconId);
    EXPECT_THROW(frame.setIconResID(c.id), forms::ControlError);
    EXPECT_EQ(frame.hasIcon(), c.keepsIcon) << c.id.toString().toStdString();
  }
}

// Without the program's file (missing, empty, or another file) there are no resources.
TEST_F(FrameIcon, ProgramFileMustBeThereAndBeTheProgram) {
  QTemporaryDir dir;
  const QString empty = dir.filePath("empty");
  const QString other = dir.filePath("other");
  // Opening the file for writing creates it empty.
  QFile(empty).open(QIODevice::WriteOnly);
  QFile o(other);
  ASSERT_TRUE(o.open(QIODevice::WriteOnly));
  o.write("not the program");
  o.close();
  for (const QString& path : {dir.filePath("missing"), empty}) {
    resources::setProgramFilePathOverride(path);
    EXPECT_THROW(frame.setIconResID(resources::kFrameIconId), forms::ControlError) << path.toStdString();
  }
  // Any non-empty file that the platform reports as the program's own carries its table.
  resources::setProgramFilePathOverride(other);
  EXPECT_NO_THROW(frame.setIconResID(resources::kFrameIconId));
  EXPECT_TRUE(frame.hasIcon());
  // The empty file gives no data module.
  EXPECT_FALSE(resources::DataModule::open(empty).has_value());
}

TEST_F(FrameIcon, ReadingADefinitionLoadsSilently) {
  forms::PropertyBag bag;
  // Reading an id that cannot be loaded raises nothing and leaves no icon, but the id is stored as
  // read.
  bag.set("iconresid", 777);
  XPFrame missing;
  EXPECT_NO_THROW(missing.readProperties(bag));
  EXPECT_FALSE(missing.hasIcon());
  EXPECT_EQ(missing.iconResID().toInt(), 777);

  bag.set("iconresid", "FrameIcon");
  XPFrame good;
  good.readProperties(bag);
  EXPECT_TRUE(good.hasIcon());
  // terminated releases the loaded icon.
  good.terminated();
  EXPECT_FALSE(good.hasIcon());
}

// Both row orders of a resource give the same picture: the program's icon.
TEST(IconSurface, RowOrderFollowsTheSignOfTheHeight) {
  for (const QVariant& id : {QVariant(resources::kFrameIconId), QVariant(resources::kFrameIconName)}) {
    xpframe::IconSurface icon;
    ASSERT_TRUE(xpframe::loadIconBitmap(icon, id));
    ASSERT_EQ(icon.width(), resources::kFrameIconSize);
    ASSERT_EQ(icon.height(), resources::kFrameIconSize);
    EXPECT_EQ(icon.header().bitCount, 32);
    // sizeImage must be 21 pixels at 4 bytes per row, times the header's height.
    EXPECT_EQ(icon.header().sizeImage, std::uint32_t(21 * 4 * icon.header().height));
    int wrong = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (icon.section()->at(x, y) != resources::frameIconPixel(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0) << id.toString().toStdString();
  }
}

TEST(IconSurface, ProgramIconHasRealAlpha) {
  bool clear = false, partial = false, solid = false;
  for (int y = 0; y < resources::kFrameIconSize; ++y)
    for (int x = 0; x < resources::kFrameIconSize; ++x) {
      const std::uint32_t a = resources::frameIconPixel(x, y) >> 24;
      // The blend tests compare exactly only if the icon has fully clear, partly clear and opaque
      // pixels. This checks that all three occur.
      clear |= a == 0, solid |= a == 255, partial |= a > 0 && a < 255;
    }
  EXPECT_TRUE(clear && partial && solid);
}

TEST(IconSurface, BlendsOverWhatIsThere) {
  xpframe::IconSurface icon;
  ASSERT_TRUE(xpframe::loadIconBitmap(icon, resources::kFrameIconId));
  auto canvas = gdi::Surface::create(30, 30, 0x00336699);
  gdi::DC dc(*canvas);
  icon.blendOnto(dc, 5, 3);
  // The canvas colour is converted to pixel form so that it compares directly with canvas pixels.
  const std::uint32_t under = gdi::toPixel(0x00336699);
  int wrong = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const int ix = x - 5, iy = y - 3;
      const bool onIcon = ix >= 0 && iy >= 0 && ix < 21 && iy < 21;
      const std::uint32_t want = onIcon ? blend(under, resources::frameIconPixel(ix, iy)) : under;
      if ((canvas->at(x, y) & 0xFFFFFF) != want) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(IconResourceName, NumbersGetAHash) {
  // Numbers, shorts and numeric text all get a leading '#'. Names are returned as given.
  EXPECT_EQ(xpframe::iconResourceName(101), "#101");
  EXPECT_EQ(xpframe::iconResourceName(QVariant::fromValue<short>(7)), "#7");
  EXPECT_EQ(xpframe::iconResourceName("101"), "#101");
  EXPECT_EQ(xpframe::iconResourceName("FRAMEICON"), "FRAMEICON");
}

}  // namespace
