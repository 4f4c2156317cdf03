#include "app/logic/answer_key.h"

#include <array>

namespace tintaro {

namespace {

// Index = plate number - 1. Empty entries are plates whose answer is not scored:
// plate 1 (handled on its own), plates 18 to 21, and the path plates 26 to 38.
const std::array<const char*, 38> kExpected = {
    "",   "8",  "6",  "29", "57", "5",  "3",  "15", "74", "2",  "6",  "97", "45",
    "5",  "7",  "16", "73", "",   "",   "",   "",   "26", "42", "35", "96", "",
    "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   ""};

}  // namespace

const QString& AnswerKey::firstPlateText() {
  static const QString text = QStringLiteral("12");
  return text;
}

std::optional<QString> AnswerKey::expectedText(std::int16_t plateIndex) {
  if (plateIndex < 0 || plateIndex >= std::int16_t(kExpected.size())) return std::nullopt;
  const char* text = kExpected[std::size_t(plateIndex)];
  if (*text == '\0') return std::nullopt;
  return QString::fromLatin1(text);
}

bool AnswerKey::matches(const QString& typed, const QString& expected) {
  if (expected.isEmpty()) return false;
  return typed.compare(expected, Qt::CaseSensitive) == 0;
}

}  // namespace tintaro
