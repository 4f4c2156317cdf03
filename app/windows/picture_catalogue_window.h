#pragma once
// The catalogue window Form3: it holds every plate (gambar) and shape picture (bangun)
// and is never shown. The first picture request loads it; it then stays loaded until
// the program ends, since no return to the menu unloads it.

#include <QImage>

namespace forms {
class Runtime;
}

namespace tintaro::windows {

class PictureCatalogue {
 public:
  explicit PictureCatalogue(forms::Runtime& runtime) : runtime_(runtime) {}

  // gambar(index): plate index + 1 of the full test, index 0..37.
  QImage plate(int index) const;
  // bangun(index): picture index + 1 of the shapes test, index 0..3.
  QImage shape(int index) const;

 private:
  QImage picture(const char* collection, int index) const;

  forms::Runtime& runtime_;
};

}  // namespace tintaro::windows
