// Reading the facts a JPEG's header states, and the rules the pictures must meet.

#include "plates/check/jpeg_format.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace tintaro::platecheck {
namespace {

// The defaults describe a header that meets every rule: JFIF density unit 1 (dots per inch) at 96,
// an SOF0 frame (0xC0), 8 bits, 3 components, 300 x 290. Each case overrides only the fields it
// names.
struct HeaderFields {
  bool jfif = true;
  int densityUnit = 1;
  int density = 96;
  int frameMarker = 0xC0;
  int bits = 8;
  int components = 3;
  int width = 300;
  int height = 290;
};

// Writes a 16-bit value high byte first, as JPEG stores lengths and sizes, so 290 becomes 0x01,
// 0x22; bits above 16 are dropped by the casts.
void appendWord(std::vector<std::uint8_t>& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The start of a JPEG file: SOI, an optional JFIF APP0, a quantisation table
// segment to step over, and the frame header.
std::vector<std::uint8_t> header(const HeaderFields& f) {
  // SOI marker, which every header starts with.
  std::vector<std::uint8_t> bytes{0xFF, 0xD8};
  if (f.jfif) {
    bytes.insert(bytes.end(), {0xFF, 0xE0});
    // The APP0 length counts itself: 2 length bytes, 5 for "JFIF\0", 2 version, 1 unit, 4 density
    // and 2 thumbnail-size bytes make 16.
    appendWord(bytes, 16);
    bytes.insert(bytes.end(), {'J', 'F', 'I', 'F', 0, 1, 1, static_cast<std::uint8_t>(f.densityUnit)});
    // The same value goes to X and Y density, so no case can make them differ.
    appendWord(bytes, f.density);
    appendWord(bytes, f.density);
    bytes.insert(bytes.end(), {0, 0});
  }
  bytes.insert(bytes.end(), {0xFF, 0xDB});
  // 67 = 2 length bytes + 1 table-info byte + 64 entries; the entries' values do not matter, but
  // the reader must use this length to reach the frame header.
  appendWord(bytes, 67);
  bytes.insert(bytes.end(), 65, 1);
  bytes.insert(bytes.end(), {0xFF, static_cast<std::uint8_t>(f.frameMarker)});
  // 2 length + 1 precision + 2 height + 2 width + 1 count, plus 3 per component: 17 for three
  // components.
  appendWord(bytes, 8 + 3 * f.components);
  bytes.push_back(static_cast<std::uint8_t>(f.bits));
  appendWord(bytes, f.height);
  appendWord(bytes, f.width);
  bytes.push_back(static_cast<std::uint8_t>(f.components));
  // Each component gets id c+1, sampling 0x11 and quantisation table 0; nothing follows the frame
  // header.
  for (int c = 0; c < f.components; ++c) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c + 1), 0x11, 0});
  return bytes;
}

struct FormatCase {
  std::string name;
  HeaderFields fields;
  std::string problem;  // empty: the header is as required
};

// Makes a failing case print its name rather than its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class JpegFormatTest : public testing::TestWithParam<FormatCase> {};

// Width and height are read back before the rules are checked, so a reader that takes wrong
// offsets fails even on cases that should pass.
TEST_P(JpegFormatTest, ReportsWhatFallsShort) {
  const FormatCase& c = GetParam();
  const auto format = readJpegFormat(header(c.fields));
  ASSERT_TRUE(format.has_value());
  EXPECT_EQ(format->width, c.fields.width);
  EXPECT_EQ(format->height, c.fields.height);
  const auto problems = formatProblems(*format);
  if (c.problem.empty()) {
    // The streamed message is only evaluated when the expectation fails, so front() is only called
    // on a non-empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    // Each case breaks exactly one rule, so a second problem fails the case; ASSERT also stops
    // before front() on an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), c.problem);
  }
}

// SOF1 and SOF2 give the same message; unit 0 with density 1 states only an aspect ratio, and 96
// per centimetre fails though the number matches.
INSTANTIATE_TEST_SUITE_P(
    Headers, JpegFormatTest,
    testing::Values(FormatCase{"Baseline96Dpi", {}, ""},
                    FormatCase{"Progressive", {.frameMarker = 0xC2}, "not a baseline (SOF0) frame"},
                    FormatCase{"ExtendedSequential", {.frameMarker = 0xC1}, "not a baseline (SOF0) frame"},
                    FormatCase{"TwelveBits", {.bits = 12}, "not 8 bits per sample"},
                    FormatCase{"Greyscale", {.components = 1}, "not 3 colour components"},
                    FormatCase{"NoJfif", {.jfif = false}, "no JFIF header"},
                    FormatCase{"AspectOnly", {.densityUnit = 0, .density = 1}, "density is not 96 x 96 dots per inch"},
                    FormatCase{"SeventyTwoDpi", {.density = 72}, "density is not 96 x 96 dots per inch"},
                    FormatCase{"DotsPerCentimetre", {.densityUnit = 2, .density = 96},
                               "density is not 96 x 96 dots per inch"}),
    [](const auto& info) { return info.param.name; });

// In the cut header the width and height bytes remain and only two component entries are lost, so
// the reader has to check the segment's stated length against the bytes present.
TEST(JpegFormat, RejectsWhatIsNoJpeg) {
  EXPECT_FALSE(readJpegFormat({}).has_value());
  EXPECT_FALSE(readJpegFormat({0x89, 'P', 'N', 'G'}).has_value());
  auto cut = header({});
  cut.resize(cut.size() - 6);  // the frame header is cut short
  EXPECT_FALSE(readJpegFormat(cut).has_value());
}

struct SizeCase {
  std::string picture;
  int width, height;
  bool fits;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.picture << " in " << c.width << "x" << c.height << (c.fits ? " fits" : " too small");
}

class PictureSizeTest : public testing::TestWithParam<SizeCase> {};

// Only whether a problem is reported is checked, not its wording.
TEST_P(PictureSizeTest, PlatesAndShapesHaveTheirOwnRanges) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(sizeProblems(c.picture, c.width, c.height).empty(), c.fits);
}

// Plates must be 300 wide and 267 to 313 high inclusive; shapes must be 320 wide and 194 to 201
// high. The cases sit on both sides of each edge, and banner.jpg at 380 x 81 is expected to be
// reported.
INSTANTIATE_TEST_SUITE_P(Edges, PictureSizeTest,
                         testing::Values(SizeCase{"plate01.jpg", 300, 267, true},
                                         SizeCase{"plate01.jpg", 300, 313, true},
                                         SizeCase{"plate01.jpg", 300, 266, false},
                                         SizeCase{"plate01.jpg", 300, 314, false},
                                         SizeCase{"plate01.jpg", 301, 300, false},
                                         SizeCase{"shape1.jpg", 320, 194, true},
                                         SizeCase{"shape1.jpg", 320, 201, true},
                                         SizeCase{"shape1.jpg", 320, 202, false},
                                         SizeCase{"shape1.jpg", 300, 200, false},
                                         SizeCase{"banner.jpg", 380, 81, false}),
                         test_support::PrintedName());

}  // namespace
}  // namespace tintaro::platecheck
