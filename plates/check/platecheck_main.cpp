// platecheck [--sheet OUT.png] DIR: checks the generated pictures in DIR
// against index.tsv and prints one row per picture; with --sheet it also draws
// every picture as each viewer sees it into OUT.png. Exits with 1 when any
// picture fails.

#include "plates/check/figure_check.h"
#include "plates/check/jpeg_format.h"
#include "plates/check/picture_index.h"
#include "plates/check/review_sheet.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

using namespace tintaro::platecheck;

namespace {

// Takes the limits from the kHidden and kSeen constants rather than writing them into the text, so
// the legend follows any change to them.
void printRules() {
  std::printf(
      "Rules (CIEDE2000 on the decoded pictures' dot colours; protan and deutan simulated with the\n"
      "severity-1.0 matrices of Machado, Oliveira and Fernandes 2009 on linear RGB; mono = luminance only):\n"
      "  signal: the part's mean against the ground's mean; spread: the median difference of single\n"
      "          ground dots from the ground's mean; ratio = signal / spread.\n"
      "  hidden: signal <= %.2f x spread, or <= %.1f whatever the spread.\n"
      "  seen:   signal >= %.2f x spread and >= %.1f.\n"
      "Per viewer: signal/spread, ratio, outcome and margin (how far the signal may move towards\n"
      "the limit, as a share of the limit).\n\n",
      kHiddenRatio, kHiddenFloor, kSeenRatio, kSeenFloor);
}

std::string describe(const ViewerResult& v, const char* viewer) {
  char text[160];
  // A passing result is named by its intent, "seen" or "hidden", and a failing one by the failed
  // intent in capitals, for example "NOT-SEEN" for a part meant to be seen. The margin prints as a
  // signed percentage, so 0.25 shows as +25%.
  std::snprintf(text, sizeof text, "%s %.1f/%.1f x%.2f %s %+.0f%%", viewer, v.signal, v.spread, v.ratio,
                v.passed() ? (v.meantSeen ? "seen" : "hidden") : (v.meantSeen ? "NOT-SEEN" : "NOT-HIDDEN"),
                100.0 * v.margin);
  return text;
}

// Reads the whole file as bytes and gathers the format problems, then the size problems for this
// picture name; an empty list means the file passes. When no JPEG format can be read, that is the
// only problem returned and the size is not checked.
std::vector<std::string> formatOf(const std::filesystem::path& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto format = readJpegFormat(bytes);
  if (!format) return {"not a readable JPEG"};
  auto problems = formatProblems(*format);
  for (auto& p : sizeProblems(name, format->width, format->height)) problems.push_back(p);
  return problems;
}

int run(const std::filesystem::path& dir, const std::optional<std::filesystem::path>& sheetFile) {
  // Grouping in a std::map means each picture is checked once with all of its rows, and pictures
  // are checked and printed in name order.
  const auto rows = readIndex(dir / "index.tsv");
  std::map<std::string, std::vector<IndexRow>> byPicture;
  for (const IndexRow& row : rows) byPicture[row.picture].push_back(row);

  printRules();
  int failures = 0;
  // Starts far above any real margin so the first picture sets it; tightest names the picture with
  // the lowest margin so far.
  double smallestMargin = 1e9;
  std::string tightest;
  std::vector<SheetRow> sheet;
  // The letters follow the Viewer order, which is also how part.viewers is indexed.
  static const char* const kViewerLetters[] = {"N", "P", "D", "M"};
  for (const auto& [picture, pictureRows] : byPicture) {
    const PictureResult result = checkPicture(dir, pictureRows);
    const auto formatProblems = formatOf(dir / picture, picture);
    // A picture fails if its figure check fails or its file has any format problem, and it counts
    // once in failures either way.
    const bool passed = result.passed() && formatProblems.empty();
    if (!passed) ++failures;
    if (result.smallestMargin() < smallestMargin) smallestMargin = result.smallestMargin(), tightest = picture;
    std::string line = picture + (passed ? "  PASS" : "  FAIL");
    line += "  ground " + std::to_string(result.groundDots) + " dots";
    for (const std::string& p : formatProblems) line += "  [format: " + p + "]";
    if (!result.problem.empty()) line += "  [" + result.problem + "]";
    for (const PartResult& part : result.parts) {
      line += "  | " + part.part + " " + std::to_string(part.dotCount) + " dots:";
      for (std::size_t v = 0; v < 4; ++v) line += " " + describe(part.viewers[v], kViewerLetters[v]) + ";";
    }
    std::printf("%s\n", line.c_str());
    // The file is loaded only when a sheet is wanted, and sheet rows keep the same name order as
    // the printed lines.
    if (sheetFile) sheet.push_back({loadPictureFile(dir / picture), result});
  }
  std::printf("\n%zu pictures, %d failed; smallest margin %.0f%% (%s)\n", byPicture.size(), failures,
              100.0 * smallestMargin, tightest.c_str());
  if (sheetFile) {
    // main constructs the QGuiApplication this needs whenever sheetFile is set.
    const QImage picture = reviewSheet(sheet);
    if (!picture.save(QString::fromStdString(sheetFile->string()), "PNG"))
      throw std::runtime_error("cannot write " + sheetFile->string());
    std::printf("review sheet written to %s\n", sheetFile->string().c_str());
  }
  return failures == 0 ? 0 : 1;
}

void printUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: platecheck [--sheet OUT.png] DIR\n"
               "Checks the pictures, masks and index.tsv that plategen wrote into DIR.\n"
               "  --sheet OUT.png  also draw every picture as the normal, protan, deutan and mono\n"
               "                   viewer sees it, one row per picture, into OUT.png\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> sheetFile;
  std::optional<std::filesystem::path> dir;
  // Arguments may come in any order. --sheet takes the next argument, and a second directory, an
  // unknown option or a trailing --sheet prints usage and exits with 2.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help") {
      printUsage(stdout);
      return 0;
    }
    if (argument == "--sheet" && i + 1 < argc) {
      sheetFile = argv[++i];
    } else if (!argument.starts_with("-") && !dir) {
      dir = argument;
    } else {
      printUsage(stderr);
      return 2;
    }
  }
  if (!dir) {
    printUsage(stderr);
    return 2;
  }
  // The sheet's labels need fonts, and fonts need a GUI application; no window
  // is ever shown, so the off-screen platform does unless one was chosen.
  std::optional<QGuiApplication> application;
  if (sheetFile) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after the variable is set, because Qt picks its platform at construction.
    // It lives in main so it outlasts run.
    application.emplace(argc, argv);
  }
  try {
    return run(*dir, sheetFile);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "platecheck: %s\n", error.what());
    return 2;
  }
}
