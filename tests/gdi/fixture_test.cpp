// Replays every drawing script under tests/gdi/fixtures and requires the very pixels
// that the reference renderer drew for it (the .ppm beside the script). A mismatch
// names the first differing pixels and leaves our picture in the build folder
// (tests/gdi/gdi_fixture_output/) for side-by-side inspection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/gdi-replay/ppm.h"
#include "tools/gdi-replay/script_replayer.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtureRoot = fs::path(TINTARO_SOURCE_DIR) / "tests" / "gdi" / "fixtures";

std::vector<fs::path> fixtureScripts() {
  std::vector<fs::path> scripts;
  std::error_code ec;
  if (!fs::is_directory(kFixtureRoot, ec)) return scripts;
  for (const auto& entry : fs::recursive_directory_iterator(kFixtureRoot, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".gdi") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

// "figures/arc_small.gdi" -> "figures_arc_small": a valid test name.
std::string testNameOf(const fs::path& script) {
  std::string name = fs::relative(script, kFixtureRoot).replace_extension().generic_string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string hexPixel(std::uint32_t p) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", unsigned(p & 0xFFFFFF));
  return text;
}

// The first few differing pixels, as "(x,y) ours RRGGBB, expected RRGGBB" lines,
// and how many differ in all.
std::string describeDifferences(const gdi::Surface& ours, const gdi::Surface& expected) {
  std::ostringstream out;
  long differing = 0;
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x)
      if (ours.at(x, y) != expected.at(x, y)) {
        if (++differing <= 12)
          out << "  (" << x << ',' << y << ") ours " << hexPixel(ours.at(x, y)) << ", expected "
              << hexPixel(expected.at(x, y)) << '\n';
      }
  out << "  " << differing << " pixel(s) differ in all\n";
  return out.str();
}

class GdiFixture : public ::testing::TestWithParam<fs::path> {};

TEST_P(GdiFixture, DrawsTheReferencePixels) {
  const fs::path script = GetParam();
  const fs::path picture = fs::path(script).replace_extension(".ppm");

  std::string error;
  const std::optional<gdi::Surface> expected = gdiscript::readPpm(picture.string(), &error);
  ASSERT_TRUE(expected) << picture << ": " << error;

  const gdiscript::ReplayResult result = gdiscript::replayScriptFile(script.string());
  ASSERT_TRUE(result.ok()) << script << ':' << result.errorLine << ": " << result.error;
  const gdi::Surface& ours = *result.surface;
  ASSERT_EQ(ours.width(), expected->width());
  ASSERT_EQ(ours.height(), expected->height());

  if (std::equal(ours.data(), ours.data() + std::size_t(ours.width()) * std::size_t(ours.height()),
                 expected->data()))
    return;
  const fs::path outputDir = GDI_FIXTURE_OUTPUT_DIR;
  fs::create_directories(outputDir);
  const fs::path ourPicture = outputDir / (testNameOf(script) + ".ppm");
  gdiscript::writePpm(ours, ourPicture.string());
  ADD_FAILURE() << script << " differs from " << picture << ":\n"
                << describeDifferences(ours, *expected) << "  our picture: " << ourPicture;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GdiFixture, ::testing::ValuesIn(fixtureScripts()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return testNameOf(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GdiFixture);

}  // namespace
