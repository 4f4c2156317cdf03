#pragma once
// Form6, the short test: a guided tour of eight plates with explanations in Indonesian
// and English, paged with "Previous Plate" and "Next Plate".

#include <cstdint>

#include "app/logic/short_test_viewer.h"

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class PictureCatalogue;

class ShortTestWindow {
 public:
  ShortTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue);
  forms::Window& window() { return window_; }
  const ShortTestViewer& viewer() const { return viewer_; }

 private:
  void load();
  // Shows step `angka` (plate, then the Indonesian and the English text); any number
  // outside 1..8 changes nothing.
  void AturQuick(std::int16_t& angka);
  void previousPlate();
  void nextPlate();
  void applyTurn(const PageTurn& turn);
  bool pagingButtonHasFocus();

  forms::Runtime& runtime_;
  forms::Window& window_;
  const PictureCatalogue& catalogue_;
  ShortTestViewer viewer_;
};

}  // namespace tintaro::windows
