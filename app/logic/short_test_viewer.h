#pragma once
// The guided tour of eight plates: which step is on screen, how paging moves it,
// and what each step shows.

#include <QString>

#include <cstdint>
#include <optional>

namespace tintaro {

struct ShortTestStep {
  std::int16_t plateIndex;  // into the plate store
  QString indonesian;
  QString english;

  // What the window shows: the explanation in the language the program speaks (Label1)
  // and below it the same in the other language (Label2): English under Indonesian,
  // Indonesian under English.
  QString spokenExplanation() const;
  QString otherExplanation() const;
};

// What a page turn changes besides the step: the paging buttons are switched only
// when the turn reaches or leaves an end of the tour.
struct PageTurn {
  bool stepChanged = false;
  std::optional<bool> previousEnabled;
  std::optional<bool> nextEnabled;
};

class ShortTestViewer {
 public:
  static constexpr std::int16_t kFirstStep = 1;
  static constexpr std::int16_t kLastStep = 8;

  std::int16_t currentStep() const { return currentStep_; }

  // The load step: back to step 1.
  void start() { currentStep_ = kFirstStep; }

  PageTurn previous();
  PageTurn next();

  // The buttons' states that the turns above maintain.
  bool previousEnabled() const { return currentStep_ > kFirstStep; }
  bool nextEnabled() const { return currentStep_ < kLastStep; }

  // "Tes Singkat Buta Warna - N of 8 plates" for the step on screen.
  QString caption() const;

  // The content of step 1..8; nothing for any other number.
  static const ShortTestStep* step(std::int16_t number);

 private:
  std::int16_t currentStep_ = kFirstStep;
};

}  // namespace tintaro
