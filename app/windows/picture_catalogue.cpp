#include "app/windows/picture_catalogue.h"

#include "app/windows/window_names.h"
#include "platform/forms/image_control.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

QImage PictureCatalogue::plate(int index) const { return picture("gambar", index); }

QImage PictureCatalogue::shape(int index) const { return picture("bangun", index); }

QImage PictureCatalogue::picture(const char* collection, int index) const {
  // Asking the window for a control loads it (invisibly) the first time.
  forms::Window& catalogue = runtime_.window(kCatalogue);
  return catalogue.image(QString::fromLatin1(collection), index).picture();
}

}  // namespace tintaro::windows
