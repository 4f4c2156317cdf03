// The pictures drawn at build time: their files, their masks, what the index
// says each viewer should see, and whether the decoded pictures bear that out.

#include "plates/check/figure_check.h"
#include "plates/check/jpeg_format.h"
#include "plates/check/picture_index.h"
#include "tests/support/case_name.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <unistd.h>

namespace tintaro::platecheck {
namespace {

namespace fs = std::filesystem;

const fs::path kPictureDir = TINTARO_PICTURE_DIR;

std::vector<std::uint8_t> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> allPictures() {
  std::vector<std::string> names;
  for (int n = 1; n <= 38; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "plate%02d.jpg", n);
    names.push_back(name);
  }
  for (int n = 1; n <= 4; ++n) names.push_back("shape" + std::to_string(n) + ".jpg");
  return names;
}

std::map<std::string, std::vector<IndexRow>> indexByPicture() {
  std::map<std::string, std::vector<IndexRow>> byPicture;
  for (const IndexRow& row : readIndex(kPictureDir / "index.tsv")) byPicture[row.picture].push_back(row);
  return byPicture;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
  return info.param.substr(0, info.param.find('.'));
}

class EveryPicture : public testing::TestWithParam<std::string> {};

TEST_P(EveryPicture, IsABaseline96DpiJpegOfItsSize) {
  const auto format = readJpegFormat(readFile(kPictureDir / GetParam()));
  ASSERT_TRUE(format.has_value());
  for (const std::string& problem : formatProblems(*format)) ADD_FAILURE() << problem;
  for (const std::string& problem : sizeProblems(GetParam(), format->width, format->height)) ADD_FAILURE() << problem;
}

TEST_P(EveryPicture, MasksAreBinaryOfThePictureSizeAndDisjoint) {
  const auto rows = indexByPicture()[GetParam()];
  ASSERT_FALSE(rows.empty()) << "no index rows";
  const auto format = readJpegFormat(readFile(kPictureDir / GetParam()));
  ASSERT_TRUE(format.has_value());
  std::vector<std::string> masks{groundMaskName(GetParam())};
  for (const IndexRow& row : rows) masks.push_back(row.mask);

  std::vector<int> owners(static_cast<std::size_t>(format->width * format->height), 0);
  for (const std::string& name : masks) {
    const QImage mask = QImage(QString::fromStdString((kPictureDir / name).string()))
                            .convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(mask.width(), format->width) << name;
    ASSERT_EQ(mask.height(), format->height) << name;
    int marked = 0;
    for (int y = 0; y < mask.height(); ++y)
      for (int x = 0; x < mask.width(); ++x) {
        const int v = mask.constScanLine(y)[x];
        ASSERT_TRUE(v == 0 || v == 255) << name << " has grey level " << v;
        if (v == 255) {
          ++marked;
          ++owners[static_cast<std::size_t>(y * mask.width() + x)];
        }
      }
    EXPECT_GT(marked, 0) << name << " marks nothing";
  }
  for (int owner : owners) ASSERT_LE(owner, 1) << "a pixel belongs to two parts";
}

// Every part passes for every viewer, and with room to spare: a plate that
// only just passes could tip over with a different JPEG encoder or a slightly
// different simulation, and then tell a dichromat he sees normally.
constexpr double kRequiredMargin = 0.10;

TEST_P(EveryPicture, EveryViewerSeesWhatTheIndexSaysWithAMargin) {
  const PictureResult result = checkPicture(kPictureDir, indexByPicture()[GetParam()]);
  EXPECT_TRUE(result.problem.empty()) << result.problem;
  static const char* const kViewers[] = {"normal", "protan", "deutan", "mono"};
  for (const PartResult& part : result.parts)
    for (std::size_t v = 0; v < 4; ++v) {
      const ViewerResult& r = part.viewers[v];
      EXPECT_GE(r.margin, kRequiredMargin)
          << part.part << " for " << kViewers[v] << (r.meantSeen ? " (meant seen)" : " (meant hidden)") << ": signal "
          << r.signal << ", spread " << r.spread << ", ratio " << r.ratio << ", " << outcomeName(r.outcome);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPicture, testing::ValuesIn(allPictures()), testName);

// What the catalogue promises of the pictures with a story to tell: the index
// must carry these intents, so the checks above test the right thing.
struct Intent {
  std::string picture, part;
  std::array<bool, 4> seenBy;  // normal, protan, deutan, mono
};

void PrintTo(const Intent& c, std::ostream* os) { *os << c.picture << ' ' << c.part; }

constexpr std::array<bool, 4> kEveryone{true, true, true, true};
constexpr std::array<bool, 4> kNormalOnly{true, false, false, false};
constexpr std::array<bool, 4> kAllButMono{true, true, true, false};
constexpr std::array<bool, 4> kDichromatsOnly{false, true, true, false};

class CatalogueIntent : public testing::TestWithParam<Intent> {};

TEST_P(CatalogueIntent, IndexCarriesIt) {
  const Intent& intent = GetParam();
  const auto rows = indexByPicture()[intent.picture];
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const IndexRow& r) { return r.part == intent.part; });
  ASSERT_NE(row, rows.end()) << "no part " << intent.part;
  EXPECT_EQ(row->seenBy, intent.seenBy);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, CatalogueIntent,
    testing::Values(Intent{"plate01.jpg", "number", kEveryone},                 // 12 for everyone
                    Intent{"plate02.jpg", "shared", kAllButMono},               // 8, read as 3 ...
                    Intent{"plate02.jpg", "extra", kNormalOnly},                // ... by red-green defects
                    Intent{"plate06.jpg", "number", kNormalOnly},               // 5 vanishes
                    Intent{"plate14.jpg", "shared", kAllButMono},               // 5 for normal vision,
                    Intent{"plate14.jpg", "digit5", kNormalOnly},               // 2 for red-green defects
                    Intent{"plate14.jpg", "digit2", kDichromatsOnly},
                    Intent{"plate18.jpg", "number", kDichromatsOnly},           // hidden digits
                    Intent{"plate21.jpg", "number", kDichromatsOnly},
                    Intent{"plate22.jpg", "digit2", {true, false, true, false}},  // protan reads 6
                    Intent{"plate22.jpg", "digit6", {true, true, false, false}},  // deutan reads 2
                    Intent{"plate25.jpg", "digit9", {true, false, true, false}},  // protan reads 6
                    Intent{"plate25.jpg", "digit6", {true, true, false, false}},  // deutan reads 9
                    Intent{"plate32.jpg", "path", kNormalOnly},                 // orange path
                    Intent{"plate35.jpg", "bluegreen", kAllButMono},
                    Intent{"plate35.jpg", "yellowgreen", kNormalOnly},
                    Intent{"plate38.jpg", "path", kEveryone},
                    Intent{"shape1.jpg", "square", kEveryone},
                    Intent{"shape1.jpg", "circle", kEveryone},
                    Intent{"shape1.jpg", "star", kEveryone},
                    Intent{"shape2.jpg", "square", kAllButMono},                // only the square stays
                    Intent{"shape2.jpg", "circle", kNormalOnly},
                    Intent{"shape3.jpg", "square", kNormalOnly},                // only the circle stays
                    Intent{"shape3.jpg", "circle", kAllButMono},
                    Intent{"shape4.jpg", "ship", kNormalOnly}),
                         test_support::PrintedName());

TEST(GeneratedPictures, NoTriangleOnTheFirstShapePicture) {
  const auto rows = indexByPicture()["shape1.jpg"];
  for (const IndexRow& row : rows) EXPECT_NE(row.part, "triangle");
}

// The menu lays its dark green web-domain label, without a background, over
// the banner's lower right corner (from 271 across and 69 down in the banner's
// own pixels, by the window's positions). Anything dark there would sit under
// the label's letters.
TEST(GeneratedPictures, BannerLeavesTheLabelCornerPlain) {
  const QImage banner(QString::fromStdString((kPictureDir / "banner.png").string()));
  ASSERT_EQ(banner.size(), QSize(380, 81));
  for (int y = 69; y < banner.height(); ++y)
    for (int x = 271; x < banner.width(); ++x)
      ASSERT_GT(qGray(banner.pixel(x, y)), 200) << "dark pixel under the label at " << x << ", " << y;
}

// The same sources must give the same bytes: a second run of the generator
// writes files identical to those of the build.
TEST(GeneratedPictures, GeneratorIsDeterministic) {
  const fs::path again = fs::temp_directory_path() / ("plategen-again-" + std::to_string(::getpid()));
  const std::string command = std::string("\"") + PLATEGEN_PATH + "\" \"" + again.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(again)) {
    const fs::path built = kPictureDir / entry.path().filename();
    EXPECT_TRUE(readFile(entry.path()) == readFile(built)) << entry.path().filename() << " differs";
    ++compared;
  }
  EXPECT_GT(compared, 42);
  fs::remove_all(again);
}

}  // namespace
}  // namespace tintaro::platecheck
