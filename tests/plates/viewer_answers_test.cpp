// The answers the test logic expects of each viewer against what the drawn
// plates show him: the index tags every figure part with the viewers who see
// it, and the kind of deficiency is read from answers that must follow those
// tags.

#include "app/logic/answer_key.h"
#include "app/logic/deficiency_kind.h"
#include "plates/check/picture_index.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tintaro::platecheck {
namespace {

constexpr Viewer kViewers[] = {Viewer::Normal, Viewer::Protan, Viewer::Deutan, Viewer::Monochromat};
const char* const kViewerNames[] = {"normal", "protan", "deutan", "mono"};

std::map<std::string, std::vector<IndexRow>> indexByPicture() {
  std::map<std::string, std::vector<IndexRow>> byPicture;
  for (const IndexRow& row : readIndex(std::filesystem::path(TINTARO_PICTURE_DIR) / "index.tsv"))
    byPicture[row.picture].push_back(row);
  return byPicture;
}

std::string plateFile(int plate) {
  char name[32];
  std::snprintf(name, sizeof name, "plate%02d.jpg", plate);
  return name;
}

// The parts a viewer sees, in the index's order (left to right for digits).
std::vector<std::string> partsSeen(const std::vector<IndexRow>& rows, std::size_t viewer) {
  std::vector<std::string> seen;
  for (const IndexRow& row : rows)
    if (row.seenBy[viewer]) seen.push_back(row.part);
  return seen;
}

// "digit4", "digit2" -> "42"; empty when a part is not a single digit.
std::string digitsNamed(const std::vector<std::string>& parts) {
  std::string digits;
  for (const std::string& part : parts) {
    if (part.size() != 6 || part.rfind("digit", 0) != 0) return {};
    digits += part.back();
  }
  return digits;
}

TEST(ViewerAnswers, FollowTheTagsOfEveryPlate) {
  const auto index = indexByPicture();
  for (int plate = 1; plate <= 38; ++plate) {
    SCOPED_TRACE("plate " + std::to_string(plate));
    const auto rows = index.at(plateFile(plate));
    const auto normalParts = partsSeen(rows, 0);
    const QString normalAnswer = expectedAnswer(plate, Viewer::Normal);
    for (std::size_t v = 0; v < 4; ++v) {
      SCOPED_TRACE(kViewerNames[v]);
      const auto parts = partsSeen(rows, v);
      const QString answer = expectedAnswer(plate, kViewers[v]);
      if (plate > 25) {
        EXPECT_EQ(answer, parts.empty() ? QStringLiteral("tidak") : QStringLiteral("ya"));
        continue;
      }
      // Nothing seen, nothing read; the same parts, the same number; fewer or other
      // parts, another number.
      EXPECT_EQ(answer.isEmpty(), parts.empty());
      EXPECT_EQ(answer == normalAnswer, parts == normalParts);
      const std::string digits = digitsNamed(parts);
      if (!digits.empty()) {
        EXPECT_EQ(answer.toStdString(), digits);
      }
      for (std::size_t other = 0; other < 4; ++other) {
        if (partsSeen(rows, other) == parts) {
          EXPECT_EQ(expectedAnswer(plate, kViewers[other]), answer);
        }
      }
    }
  }
}

TEST(ViewerAnswers, NormalVisionReadsTheAnswerKey) {
  EXPECT_EQ(expectedAnswer(1, Viewer::Normal), AnswerKey::firstPlateText());
  for (std::int16_t index = 1; index < 25; ++index) {
    if (const auto key = AnswerKey::expectedText(index)) {
      EXPECT_EQ(expectedAnswer(index + 1, Viewer::Normal), *key);
    }
  }
}

}  // namespace
}  // namespace tintaro::platecheck
