/*
 * Scores the shape test. Each tick picture's checkbox pattern is compared with the exact pattern a
 * normal viewer would tick and, where there is one, a colour-blind viewer's; the object question
 * is scored by whether the ship was chosen. ShapeTestSession stores each step's answer as text and
 * counts colour-blind and careless answers, from which the verdict follows.
 */
#include "app/logic/shape_test_session.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace tintaro {

namespace {

// The only two patterns accepted for one picture step; any other pattern counts as careless.
struct TickPatterns {
  ShapeTicks normal;
  std::optional<ShapeTicks> colourBlind;  // picture 1 has none
};

// Field order: kotak, segitiga, lingkaran, bintang.
const TickPatterns kTickPatterns[] = {
    {{1, 0, 1, 1}, std::nullopt},   // square, circle and star; no triangle
    {{1, 0, 1, 0}, {{1, 0, 0, 0}}},  // colour-blind viewers see only the square
    {{1, 0, 1, 0}, {{0, 0, 1, 0}}},  // colour-blind viewers see only the circle
};

}  // namespace

ShapeTicks normalShapeTicks(std::int16_t pictureStep) {
  // The range check keeps the table from being read out of bounds; a bad step gives a
  // value-initialized ShapeTicks.
  if (pictureStep < 0 || pictureStep > ShapeTestSession::kLastTickStep) return {};
  return kTickPatterns[pictureStep].normal;
}

std::optional<ShapeTicks> colourBlindShapeTicks(std::int16_t pictureStep) {
  if (pictureStep < 0 || pictureStep > ShapeTestSession::kLastTickStep) return std::nullopt;
  return kTickPatterns[pictureStep].colourBlind;
}

ShapeAnswer classifyShapeTicks(std::int16_t pictureStep, const ShapeTicks& ticks) {
  if (pictureStep < 0 || pictureStep > ShapeTestSession::kLastTickStep) return ShapeAnswer::Careless;
  const TickPatterns& patterns = kTickPatterns[pictureStep];
  // Normal is tested first. On step 1, ticking only kotak gives ColourBlind, kotak plus lingkaran
  // gives Normal, and nothing ticked gives Careless.
  if (ticks == patterns.normal) return ShapeAnswer::Normal;
  if (patterns.colourBlind && ticks == *patterns.colourBlind) return ShapeAnswer::ColourBlind;
  return ShapeAnswer::Careless;
}

// Only the ship is a normal choice; this answer is never careless.
ShapeAnswer classifyObjectChoice(bool shipChosen) {
  return shipChosen ? ShapeAnswer::Normal : ShapeAnswer::ColourBlind;
}

QString shapeTicksText(const ShapeTicks& ticks) {
  QStringList ticked;
  // Only a field equal to 1 counts as ticked. Names keep field order, so {1,0,1,1} gives
  // "kotak+lingkaran+bintang" and all zeros give an empty text.
  if (ticks.kotak == 1) ticked << QStringLiteral("kotak");
  if (ticks.segitiga == 1) ticked << QStringLiteral("segitiga");
  if (ticks.lingkaran == 1) ticked << QStringLiteral("lingkaran");
  if (ticks.bintang == 1) ticked << QStringLiteral("bintang");
  return ticked.join(QLatin1Char('+'));
}

QString shapeObjectText(ShapeObject object) {
  switch (object) {
    case ShapeObject::None: return {};
    case ShapeObject::Kapal: return QStringLiteral("kapal");
    case ShapeObject::Mobil: return QStringLiteral("mobil");
    case ShapeObject::Balon: return QStringLiteral("balon");
    case ShapeObject::Anjing: return QStringLiteral("anjing");
  }
  return {};
}

void ShapeTestSession::reset() {
  pictureStep_ = 0;
  colourBlindCount_ = 0;
  carelessCount_ = 0;
  answers_ = {};
}

void ShapeTestSession::scoreTicks(const ShapeTicks& ticks) {
  // Scoring the same step twice overwrites the stored text but counts both times.
  answers_[std::size_t(pictureStep_)] = shapeTicksText(ticks);
  count(classifyShapeTicks(pictureStep_, ticks));
}

void ShapeTestSession::scoreObject(ShapeObject object) {
  answers_[std::size_t(pictureStep_)] = shapeObjectText(object);
  scoreObjectChoice(object == ShapeObject::Kapal);
}

void ShapeTestSession::count(ShapeAnswer answer) {
  switch (answer) {
    case ShapeAnswer::Normal: break;
    case ShapeAnswer::ColourBlind: ++colourBlindCount_; break;
    case ShapeAnswer::Careless: ++carelessCount_; break;
  }
}

// Never moves past the last picture, so pictureStep_ stays a valid step.
void ShapeTestSession::advance() {
  if (onLastPicture()) return;
  ++pictureStep_;
}

QString ShapeTestSession::captionForPicture(int pictureNumber) {
  return QCoreApplication::translate("ShapeTestSession", "Tes Buta Warna dengan Bangun Dua Dimensi - %1 of 4 Pictures")
      .arg(pictureNumber);
}

ShapeVerdict ShapeTestSession::verdict() const {
  // One careless answer withholds the result even when there are two colour-blind answers.
  // Otherwise a single colour-blind answer still gives Normal.
  if (carelessCount_ >= 1) return ShapeVerdict::Careless;
  if (colourBlindCount_ >= 2) return ShapeVerdict::ColourBlind;
  return ShapeVerdict::Normal;
}

QString ShapeTestSession::verdictMessage(ShapeVerdict verdict) {
  switch (verdict) {
    case ShapeVerdict::Careless:
      return QCoreApplication::translate("ShapeTestSession",
                                         "Anda mengerjakan tes ini dengan asal-asalan\r\nHasil Tidak dapat diberikan");
    case ShapeVerdict::ColourBlind: return QCoreApplication::translate("ShapeTestSession", "Anda Buta Warna!");
    case ShapeVerdict::Normal:
      return QCoreApplication::translate("ShapeTestSession", "Anda tidak menderita buta warna!");
  }
  return {};
}

}  // namespace tintaro
