// The catalogue the windows read their pictures from.

#include "plates/store/app_pictures.h"
#include "plates/store/embedded_pictures.h"
#include "plates/store/jpeg_decoder.h"
#include "plates/store/plate_store.h"
#include "tests/support/case_name.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tintaro {
namespace {

// TINTARO_PICTURE_DIR comes from the build. A missing file leaves bytes empty, and decodeJpeg with
// size 0 gives a null image, so the comparison fails rather than crashing.
QImage decodeGeneratedFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(TINTARO_PICTURE_DIR) / name, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  return decodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Zero-pads to two digits: 1 gives "plate01.jpg", 38 gives "plate38.jpg".
std::string plateFile(int plateNumber) {
  char name[32];
  std::snprintf(name, sizeof name, "plate%02d.jpg", plateNumber);
  return name;
}

// Index N-1 holds plate N: each picture is the one generated for its number.
TEST(PlateStore, IndexIsPlateNumberMinusOne) {
  // The sizes checked here are the same ranges sizeProblems enforces.
  const PlateStore& store = PlateStore::instance();
  for (int index = 0; index < PlateStore::kPlateCount; ++index) {
    const QImage& plate = store.plate(index);
    EXPECT_EQ(plate.width(), 300) << index;
    EXPECT_GE(plate.height(), 267) << index;
    EXPECT_LE(plate.height(), 313) << index;
    // QImage equality compares size, format and every pixel, so any off-by-one between index and
    // plate number shows up.
    EXPECT_TRUE(plate == decodeGeneratedFile(plateFile(index + 1))) << "index " << index;
  }
  for (int index = 0; index < PlateStore::kShapeCount; ++index) {
    const QImage& shape = store.shape(index);
    EXPECT_EQ(shape.width(), 320) << index;
    EXPECT_GE(shape.height(), 194) << index;
    EXPECT_LE(shape.height(), 201) << index;
    EXPECT_TRUE(shape == decodeGeneratedFile("shape" + std::to_string(index + 1) + ".jpg")) << "index " << index;
  }
}

// Equal addresses show the store keeps each decoded picture rather than decoding it again on every
// call.
TEST(PlateStore, HandsOutTheSamePictureEachTime) {
  const PlateStore& store = PlateStore::instance();
  EXPECT_EQ(&store, &PlateStore::instance());
  EXPECT_EQ(&store.plate(5), &store.plate(5));
  EXPECT_EQ(&store.shape(2), &store.shape(2));
  // A caller's copy shares the pixels instead of copying them.
  const QImage copy = store.plate(5);
  // QImage copies share data implicitly, and constBits() does not detach, so equal pointers mean
  // no pixel copy was made.
  EXPECT_EQ(copy.constBits(), store.plate(5).constBits());
}

struct BadIndex {
  bool shape;
  int index;
};

void PrintTo(const BadIndex& c, std::ostream* os) { *os << (c.shape ? "shape " : "plate ") << c.index; }

class PlateStoreBadIndex : public testing::TestWithParam<BadIndex> {};

TEST_P(PlateStoreBadIndex, Throws) {
  const PlateStore& store = PlateStore::instance();
  const BadIndex& c = GetParam();
  if (c.shape) EXPECT_THROW(store.shape(c.index), std::out_of_range);
  else EXPECT_THROW(store.plate(c.index), std::out_of_range);
}

// Out-of-range indices on both sides of each range, plus one far beyond the plates, must throw
// rather than wrap or clamp.
INSTANTIATE_TEST_SUITE_P(OutsideTheCatalogue, PlateStoreBadIndex,
                         testing::Values(BadIndex{false, -1}, BadIndex{false, 38}, BadIndex{false, 1 << 20},
                                         BadIndex{true, -1}, BadIndex{true, 4}),
                         test_support::PrintedName());

// get points to the accessor under test; seeThroughCorner asks for a fully transparent top-left
// pixel.
struct AppPictureCase {
  const char* name;
  const char* file;  // the generated picture it is made from
  QImage (*get)();
  int width, height;
  bool seeThroughCorner;
};

void PrintTo(const AppPictureCase& c, std::ostream* os) { *os << c.name; }

class AppPictureTest : public testing::TestWithParam<AppPictureCase> {};

TEST_P(AppPictureTest, HasItsSizeAndIsShared) {
  const AppPictureCase& c = GetParam();
  // first is kept alive, so comparing it with a second call's constBits tells sharing apart from a
  // fresh decode.
  const QImage first = c.get();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.width(), c.width);
  EXPECT_EQ(first.height(), c.height);
  EXPECT_EQ(first.constBits(), c.get().constBits()) << "decoded again instead of shared";
  if (c.seeThroughCorner) {
    EXPECT_TRUE(first.hasAlphaChannel());
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
  }
}

// The pixels are laid down at build time; a wrong stride, format or byte order there
// would shear, recolour or hide the picture without any error.
TEST_P(AppPictureTest, IsThePictureFileDecoded) {
  // Qt's own reader decodes the PNG by path. Formats are compared first, since image equality
  // needs the same format to compare pixels.
  const AppPictureCase& c = GetParam();
  const QImage decoded(QString::fromStdString((std::filesystem::path(TINTARO_PICTURE_DIR) / c.file).string()));
  ASSERT_FALSE(decoded.isNull());
  const QImage embedded = c.get();
  EXPECT_EQ(embedded.format(), decoded.format());
  EXPECT_TRUE(embedded == decoded) << "the pixels differ from " << c.file;
}

INSTANTIATE_TEST_SUITE_P(Shell, AppPictureTest,
                         testing::Values(AppPictureCase{"Banner", "banner.png", bannerPicture, 380, 81, false},
                                         AppPictureCase{"ProgramIcon", "program-icon.png", programIcon, 48, 48, true},
                                         AppPictureCase{"FullTestIcon", "full-test-icon.png", fullTestIcon, 40, 40, true},
                                         AppPictureCase{"ShortTestIcon", "short-test-icon.png", shortTestIcon, 40, 40,
                                                        true},
                                         AppPictureCase{"ShapesTestIcon", "shapes-test-icon.png", shapesTestIcon, 40,
                                                        40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// plate01.jpg exists as an embedded file, yet embeddedImage still refuses it.
TEST(EmbeddedPictures, UnknownNameThrows) {
  EXPECT_THROW(embeddedFile("plate39.jpg"), std::out_of_range);
  EXPECT_THROW(embeddedImage("plate01.jpg"), std::out_of_range) << "a plate is kept as its file";
}

TEST(JpegDecoder, RefusesWhatIsNoJpeg) {
  const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  EXPECT_TRUE(decodeJpeg(png, sizeof png).isNull());
  // A length of 0 must be refused even with a valid pointer.
  EXPECT_TRUE(decodeJpeg(png, 0).isNull());
  const EmbeddedFile& plate = embeddedFile("plate01.jpg");
  // The first 100 bytes of a real plate leave the header cut short.
  EXPECT_TRUE(decodeJpeg(plate.data, 100).isNull()) << "a header cut short";
}

// A frame header can claim up to 65535 x 65535 pixels in a few bytes; the decoder
// must refuse that before setting memory aside, yet take a picture at its limit.
TEST(JpegDecoder, RefusesAClaimedSizeBeyondItsLimit) {
  const EmbeddedFile& plate = embeddedFile("plate01.jpg");
  std::vector<std::uint8_t> bytes(plate.data, plate.data + plate.size);
  const std::uint8_t startOfFrame[] = {0xFF, 0xC0};
  const auto frame = std::search(bytes.begin(), bytes.end(), std::begin(startOfFrame), std::end(startOfFrame));
  ASSERT_NE(frame, bytes.end());
  // 2 marker bytes, 2 length bytes and 1 precision byte come before height, then width, each high
  // byte first.
  const std::size_t at = std::size_t(frame - bytes.begin()) + 5;  // marker, length, precision: then height, width
  // Rewrites the four size bytes in place, so each call replaces the previous claim completely.
  auto claim = [&](int width, int height) {
    bytes[at] = std::uint8_t(height >> 8), bytes[at + 1] = std::uint8_t(height);
    bytes[at + 2] = std::uint8_t(width >> 8), bytes[at + 3] = std::uint8_t(width);
    return decodeJpeg(bytes.data(), bytes.size());
  };
  EXPECT_TRUE(claim(65535, 65535).isNull());
  // One column past 4096 x 4096 is already refused, while 295 accepts the exact limit although the
  // data only covers a plate.
  EXPECT_TRUE(claim(4097, 4096).isNull());
  const QImage atLimit = claim(4096, 4096);
  EXPECT_EQ(atLimit.size(), QSize(4096, 4096)) << "the missing rows are filled in, the picture is kept";
}

}  // namespace
}  // namespace tintaro
