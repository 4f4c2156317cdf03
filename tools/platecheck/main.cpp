// platecheck DIR: checks the generated pictures in DIR against index.tsv and
// prints one row per picture. Exits with 1 when any picture fails.

#include "figure_check.h"
#include "jpeg_format.h"
#include "picture_index.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using namespace tintaro::platecheck;

namespace {

// The thresholds printed come from kSeenDeltaE and kHiddenChroma, so the text follows them if they
// change.
void printRules() {
  std::printf(
      "Rules (CIEDE2000 on the decoded pictures' dot colours; protan and deutan simulated with the\n"
      "severity-1.0 matrices of Machado, Oliveira and Fernandes 2009 on linear RGB; mono = luminance only):\n"
      "  seen:   the part's mean differs from the ground's mean by >= %.0f and by more than the ground's\n"
      "          own spread (95th percentile of its dots' difference from its mean).\n"
      "  hidden: vanishes (chromatic difference < %.0f and lightness step < the ground's L* jitter, its\n"
      "          standard deviation), or is masked (difference below the ground's own spread).\n"
      "Per viewer: dE of the means, per-dot dE mean/sd, and c (chromatic dE) L (lightness step)\n"
      "j (ground L* jitter) s (ground spread) for the hidden ones.\n\n",
      kSeenDeltaE, kHiddenChroma);
}

// Parts meant to be hidden also show the values the vanish and mask tests used; snprintf cuts
// anything past 159 characters.
std::string describe(const ViewerResult& v, const char* viewer) {
  char text[160];
  if (v.meantSeen)
    std::snprintf(text, sizeof text, "%s %.1f (%.1f/%.1f) %s", viewer, v.deltaE, v.dotMean, v.dotSpread,
                  outcomeName(v.outcome));
  else
    std::snprintf(text, sizeof text, "%s %.1f (%.1f/%.1f) c%.1f L%.1f j%.1f s%.1f %s", viewer, v.deltaE, v.dotMean,
                  v.dotSpread, v.chroma, v.lightnessStep, v.ground.lightnessJitter, v.ground.spread,
                  outcomeName(v.outcome));
  return text;
}

// Checks the JPEG header apart from the colour check; the size problems depend on the picture's
// name as well as its dimensions.
std::vector<std::string> formatOf(const std::filesystem::path& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto format = readJpegFormat(bytes);
  if (!format) return {"not a readable JPEG"};
  auto problems = formatProblems(*format);
  for (auto& p : sizeProblems(name, format->width, format->height)) problems.push_back(p);
  return problems;
}

int run(const std::filesystem::path& dir) {
  const auto rows = readIndex(dir / "index.tsv");
  std::map<std::string, std::vector<IndexRow>> byPicture;
  // std::map groups the rows by picture, so pictures are checked and printed in name order.
  for (const IndexRow& row : rows) byPicture[row.picture].push_back(row);

  printRules();
  int failures = 0;
  // The letters follow the order of PartResult::viewers: normal, protan, deutan, mono.
  static const char* const kViewerLetters[] = {"N", "P", "D", "M"};
  for (const auto& [picture, pictureRows] : byPicture) {
    const PictureResult result = checkPicture(dir, pictureRows);
    const auto formatProblems = formatOf(dir / picture, picture);
    // A picture passes only when both the colour check and the format check find nothing.
    const bool passed = result.passed() && formatProblems.empty();
    if (!passed) ++failures;
    std::string line = picture + (passed ? "  PASS" : "  FAIL");
    line += "  ground " + std::to_string(result.groundDots) + " dots";
    for (const std::string& p : formatProblems) line += "  [format: " + p + "]";
    if (!result.problem.empty()) line += "  [" + result.problem + "]";
    for (const PartResult& part : result.parts) {
      line += "  | " + part.part + " " + std::to_string(part.dotCount) + " dots:";
      for (std::size_t v = 0; v < 4; ++v) line += " " + describe(part.viewers[v], kViewerLetters[v]) + ";";
    }
    std::printf("%s\n", line.c_str());
  }
  std::printf("\n%zu pictures, %d failed\n", byPicture.size(), failures);
  // The exit status is 1 when any picture failed and 0 otherwise.
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // '--help' prints the usage to stderr and exits 0; any other argument count exits 2.
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: platecheck DIR\nChecks the pictures, masks and index.tsv that plategen wrote into DIR.\n");
    return argc == 2 ? 0 : 2;
  }
  // Any std::exception escaping run is reported and exits 2, apart from the 1 that means failed
  // pictures.
  try {
    return run(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "platecheck: %s\n", error.what());
    return 2;
  }
}
