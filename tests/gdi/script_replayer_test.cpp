// The drawing-script tool: rejected scripts name the faulty line, and pictures survive
// the trip through a PPM file unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/ppm/ppm_file.h"
#include "tools/gdi-replay/script_replayer.h"
#include "tests/support/case_name.h"

namespace {

// Feeds the script text to replayScript through an in-memory stream.
gdiscript::ReplayResult replay(const std::string& text) {
  std::istringstream in(text);
  return gdiscript::replayScript(in);
}

// line is the 1-based line the error must name, or 0 when the script has no size command at all.
// reason only has to occur somewhere in the message.
struct BadScript {
  const char* script;
  int line;
  const char* reason;  // a part of the message
};

void PrintTo(const BadScript& c, std::ostream* os) {
  *os << c.reason << " at line " << c.line << " of " << testing::PrintToString(std::string(c.script));
}

class RejectedScript : public ::testing::TestWithParam<BadScript> {};

// Only a substring of the message is checked, so the wording around the reason may change freely.
TEST_P(RejectedScript, NamesTheLineAndTheReason) {
  const BadScript& bad = GetParam();
  const gdiscript::ReplayResult result = replay(bad.script);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.errorLine, bad.line);
  EXPECT_NE(result.error.find(bad.reason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RejectedScript,
    ::testing::Values(
        BadScript{"", 0, "no size"},
        BadScript{"# only a comment\n\n", 0, "no size"},
        BadScript{"pen 0xFF\nsize 10 10\n", 1, "first command must be size"},
        BadScript{"size 10 10\n\n# note\nlineto 1 zz\n", 4, "bad number 'zz'"},
        BadScript{"size 10 10\nmoveto 1\n", 2, "missing argument"},
        BadScript{"size 10 10\npolygon 1 2 3\n", 2, "odd number of coordinates"},
        BadScript{"size 10 10\nlineto 2147483648 0\n", 2, "out of range"},
        BadScript{"size 10 10\nsetpixel 1 1 0x100000000\n", 2, "out of range"},
        BadScript{"size 10 10\nlineto 1 2 3\n", 2, "unexpected argument '3'"},
        BadScript{"size 10 10\ncircle 1 2 3\n", 2, "unknown command 'circle'"},
        BadScript{"size 10 10\nfillrgn r 0xFF\n", 2, "unknown region 'r'"},
        BadScript{"size 10 10\nrgn r star 1 2 3 4\n", 2, "unknown region kind"},
        BadScript{"size 10 10\nrgn a rect 0 0 1 1\ncombine c a a nand\n", 3, "unknown combine mode"},
        BadScript{"size 10 10\npolyfillmode even\n", 2, "unknown fill mode"},
        BadScript{"size 10 10\ngradient d 0 0 0 1 1 0\n", 2, "h or v"},
        BadScript{"size -1 10\n", 1, "out of range"},
        BadScript{"size 100000 100000\n", 1, "cannot be allocated"}),
                         test_support::PrintedName());

// size takes an optional background ColorRef, and a trailing # comment on a command is ignored.
// Background 0x00336699 (0x00BBGGRR) becomes pixel 0x996633. Red 0x0000FF set at (2, 1) becomes
// 0xFF0000.
TEST(ScriptReplayer, DrawsOnTheBackgroundOfTheSizeCommand) {
  const gdiscript::ReplayResult result = replay("size 3 2 0x00336699 # blue 33, green 66, red 99\n"
                                                "setpixel 2 1 0x0000FF\n");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.surface->width(), 3);
  EXPECT_EQ(result.surface->height(), 2);
  EXPECT_EQ(result.surface->at(0, 0), 0x996633u);
  EXPECT_EQ(result.surface->at(2, 1), 0xFF0000u);
}

// Pixel values stay below 2^24, which the three bytes per pixel of a PPM requires for an exact
// match. The largest is at x = 4, y = 2: 0x010203 x 14 + 0x0A0000 x 4 = 0x0E1C2A + 0x280000 =
// 0x361C2A.
TEST(Ppm, RoundTripKeepsEveryPixel) {
  std::optional<gdi::Surface> surface = gdi::Surface::create(5, 3);
  ASSERT_TRUE(surface);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) surface->at(x, y) = std::uint32_t(0x010203 * (x + 5 * y) + 0x0A0000 * x);
  const std::string path = (std::filesystem::temp_directory_path() / "gdi_test_roundtrip.ppm").string();
  ASSERT_TRUE(ppm::writePpm(*surface, path));
  const std::optional<gdi::Surface> back = ppm::readPpm(path);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width(), 5);
  ASSERT_EQ(back->height(), 3);
  // Compares all 15 (5 x 3) raw pixels.
  EXPECT_TRUE(std::equal(surface->data(), surface->data() + 15, back->data()));
  std::filesystem::remove(path);
}

// The bad files are a P3 header, a 2 x 2 P6 with only three data bytes, a maximum value of 65535,
// a width too large, and a header with nothing after it. Each must fail with a non-empty error
// message.
TEST(Ppm, RejectsMalformedFiles) {
  const std::string path = (std::filesystem::temp_directory_path() / "gdi_test_bad.ppm").string();
  for (const char* content : {"P3\n1 1\n255\n000", "P6\n2 2\n255\n\x01\x02\x03", "P6\n1 1\n65535\n\x01\x02\x03",
                              "P6\n99999999999 1\n255\n", "P6\n"}) {
    // The temporary ofstream is destroyed at the end of the statement, so the file is complete and
    // closed before readPpm opens it.
    std::ofstream(path, std::ios::binary) << content;
    std::string error;
    EXPECT_FALSE(ppm::readPpm(path, &error)) << content;
    EXPECT_FALSE(error.empty());
  }
  std::filesystem::remove(path);
}

}  // namespace
