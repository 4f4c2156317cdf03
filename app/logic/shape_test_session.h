#pragma once
// The run record of the shapes test: which picture is on screen and how many answers
// matched the colour-blind pattern or no pattern at all; the answer patterns and the
// verdict.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tintaro {

// The four check boxes as the window reads them: 0 unticked, 1 ticked. Any other
// value (a greyed box) matches no pattern.
struct ShapeTicks {
  std::int16_t kotak = 0;      // square
  std::int16_t segitiga = 0;   // triangle
  std::int16_t lingkaran = 0;  // circle
  std::int16_t bintang = 0;    // star
  bool operator==(const ShapeTicks&) const = default;
};

enum class ShapeAnswer { Normal, ColourBlind, Careless };

// The object chosen for picture 4; None when no option is selected.
enum class ShapeObject { None, Kapal, Mobil, Balon, Anjing };

// How an answer is written down: the ticked shapes by name joined by "+"
// ("kotak+lingkaran"), the chosen object by name ("kapal"); nothing ticked or chosen
// is the empty text.
QString shapeTicksText(const ShapeTicks& ticks);
QString shapeObjectText(ShapeObject object);

// Pictures 1 to 3 (steps 0..2): the ticks of normal vision, and those of colour-blind
// vision where the picture has such a pattern.
ShapeTicks normalShapeTicks(std::int16_t pictureStep);
std::optional<ShapeTicks> colourBlindShapeTicks(std::int16_t pictureStep);

// Pictures 1 to 3 (steps 0..2): what the ticked shapes say.
ShapeAnswer classifyShapeTicks(std::int16_t pictureStep, const ShapeTicks& ticks);
// Picture 4: only the ship is the normal answer; any other choice, or none, is not.
ShapeAnswer classifyObjectChoice(bool shipChosen);

enum class ShapeVerdict { Careless, ColourBlind, Normal };

class ShapeTestSession {
 public:
  static constexpr std::int16_t kPictureCount = 4;
  static constexpr std::int16_t kLastPictureStep = kPictureCount - 1;
  // The third picture is the last one answered with the check boxes.
  static constexpr std::int16_t kLastTickStep = 2;

  std::int16_t pictureStep() const { return pictureStep_; }
  std::int16_t colourBlindCount() const { return colourBlindCount_; }
  std::int16_t carelessCount() const { return carelessCount_; }

  // Back to picture 1 with both counters at 0 (load step, and after a verdict).
  void reset();

  void scoreTicks(const ShapeTicks& ticks);
  void scoreObjectChoice(bool shipChosen) { count(classifyObjectChoice(shipChosen)); }
  // Scores as scoreObjectChoice does (only the ship is normal) and keeps which object it was.
  void scoreObject(ShapeObject object);

  // What was answered for each picture so far, written as shapeTicksText and
  // shapeObjectText do; pictures not yet answered are empty.
  const std::array<QString, kPictureCount>& answers() const { return answers_; }

  bool onLastPicture() const { return pictureStep_ == kLastPictureStep; }
  // Moves to the next picture; the last picture ends in the verdict instead.
  void advance();

  // "Tes Buta Warna dengan Bangun Dua Dimensi - N of 4 Pictures".
  static QString captionForPicture(int pictureNumber);

  // Tested in this order: one careless answer voids the test; then two or more
  // colour-blind answers (of the three possible) give the colour-blind verdict.
  ShapeVerdict verdict() const;
  static QString verdictMessage(ShapeVerdict verdict);

 private:
  void count(ShapeAnswer answer);

  std::int16_t pictureStep_ = 0;
  std::int16_t colourBlindCount_ = 0;
  std::int16_t carelessCount_ = 0;
  std::array<QString, kPictureCount> answers_;
};

}  // namespace tintaro
