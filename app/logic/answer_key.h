#pragma once
// The expected answers of the number plates of the full test, compared as text.

#include <QString>

#include <cstdint>
#include <optional>

namespace tintaro {

class AnswerKey {
 public:
  // Plate 1 is read by everyone; its answer decides FirstPlateRead and is never counted.
  static constexpr std::int16_t kFirstPlateIndex = 0;
  static const QString& firstPlateText();

  // The expected text of a scored plate (indices 1..16 and 21..24), or nothing for
  // plate 1, the unscored number plates 18 to 21, the path plates and any other index.
  static std::optional<QString> expectedText(std::int16_t plateIndex);

  // Exact, character-by-character equality: no trimming and no numeric reading, so
  // "08", " 8" and "8 " do not match "8", and the empty text matches nothing.
  static bool matches(const QString& typed, const QString& expected);
};

}  // namespace tintaro
