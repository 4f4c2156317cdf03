/*
 * Keeps the full test's progress: checkAnswer stores and scores typed text on number plates,
 * answerPath stores "ya" or "tidak" on path plates, and advance steps the index, stopping at plate
 * 38.
 */
#include "app/logic/full_test_session.h"

#include <QCoreApplication>

#include "app/logic/answer_key.h"

namespace tintaro {

void FullTestSession::start() {
  plateIndex_ = 0;
  correctCount_ = 0;
  answers_.fill(QString());
}

bool FullTestSession::checkAnswer(const QString& typed) {
  // A path plate's stored answer comes only from answerPath, so a Cek there leaves it alone;
  // expectedText gives nothing past index 24, so nothing is counted either.
  if (!onPathPlate()) answers_[std::size_t(plateIndex_)] = typed;
  if (plateIndex_ == AnswerKey::kFirstPlateIndex) {
    firstPlateRead_ = AnswerKey::matches(typed, AnswerKey::firstPlateText());
  } else if (const auto expected = AnswerKey::expectedText(plateIndex_)) {
    if (AnswerKey::matches(typed, *expected)) ++correctCount_;
  }
  return plateIndex_ == kLastNumberPlateIndex;
}

void FullTestSession::answerPath(bool pathSeen) {
  if (onPathPlate()) answers_[std::size_t(plateIndex_)] = pathSeen ? QStringLiteral("ya") : QStringLiteral("tidak");
}

void FullTestSession::advance() {
  if (onLastPlate()) return;
  ++plateIndex_;
}

QString FullTestSession::caption() const { return captionForPlate(plateNumber()); }

QString FullTestSession::captionForPlate(int plateNumber) {
  return QCoreApplication::translate("FullTestSession", "Tes Buta Warna - %1 of 38 plates").arg(plateNumber);
}

}  // namespace tintaro
