#pragma once
// The run record of the full test: which plate is on screen, whether plate 1 was
// read, how many scored number plates were answered correctly, and every answer
// given, from which the kind of deficiency is suggested.

#include <QString>

#include <array>
#include <cstdint>

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_verdict.h"

namespace tintaro {

class FullTestSession {
 public:
  static constexpr std::int16_t kPlateCount = 38;
  // Plate 25, the last number plate: confirming it switches to the path question.
  static constexpr std::int16_t kLastNumberPlateIndex = 24;
  static constexpr std::int16_t kLastPlateIndex = kPlateCount - 1;

  std::int16_t plateIndex() const { return plateIndex_; }
  std::int16_t plateNumber() const { return std::int16_t(plateIndex_ + 1); }
  bool firstPlateRead() const { return firstPlateRead_; }
  std::int16_t correctCount() const { return correctCount_; }
  // The typed text of plates 1 to 25 and "ya"/"tidak" for plates 26 to 38; empty
  // for plates not reached.
  const std::array<QString, 38>& answers() const { return answers_; }

  // The load step: back to plate 1 with nothing counted or answered.
  void start();

  // Scores the text typed for the plate on screen ("Cek"). Returns true when this
  // was the last number plate, so the window switches to the path question.
  bool checkAnswer(const QString& typed);

  // Records the path question's answer for the plate on screen ("Ya" or "Tidak");
  // on a number plate it records nothing.
  void answerPath(bool pathSeen);

  // Moves to the next plate. The last plate ends in a verdict instead, so the
  // index never passes it.
  void advance();

  bool onLastPlate() const { return plateIndex_ == kLastPlateIndex; }
  bool onPathPlate() const { return plateIndex_ > kLastNumberPlateIndex; }

  // "Tes Buta Warna - N of 38 plates" for the plate on screen.
  QString caption() const;
  static QString captionForPlate(int plateNumber);

  FullTestVerdict verdict() const { return decideFullTestVerdict(firstPlateRead_, correctCount_); }
  DeficiencyKind deficiencyKind() const { return suggestDeficiencyKind(answers_); }

 private:
  std::int16_t plateIndex_ = 0;
  bool firstPlateRead_ = false;
  std::int16_t correctCount_ = 0;
  std::array<QString, 38> answers_;
};

}  // namespace tintaro
