// Replays every drawing script under tests/gdi/fixtures and requires the very pixels
// that the reference renderer drew for it (the picture beside the script). A mismatch
// says what differs and leaves the pictures in the build's picture review folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/picture_difference.h"
#include "tests/support/reference_picture.h"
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

class GdiFixture : public ::testing::TestWithParam<fs::path> {};

TEST_P(GdiFixture, DrawsTheReferencePixels) {
  const fs::path script = GetParam();
  const fs::path picture = fs::path(script).replace_extension();

  std::string error;
  const std::optional<gdi::Surface> expected = test_support::readReferencePicture(picture.string(), &error);
  ASSERT_TRUE(expected) << picture << ": " << error;

  const gdiscript::ReplayResult result = gdiscript::replayScriptFile(script.string());
  ASSERT_TRUE(result.ok()) << script << ':' << result.errorLine << ": " << result.error;
  EXPECT_TRUE(test_support::samePicture(*result.surface, *expected)) << script;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GdiFixture, ::testing::ValuesIn(fixtureScripts()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return testNameOf(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GdiFixture);

}  // namespace
