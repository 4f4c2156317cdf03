#include "app/windows/picture_catalogue_window.h"

#include <cstring>

#include "app/windows/window_names.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

QImage PictureCatalogue::plate(int index) const { return picture("gambar", index); }

QImage PictureCatalogue::shape(int index) const { return picture("bangun", index); }

QImage PictureCatalogue::picture(const char* collection, int index) const {
  // Asking the window for a control loads it (invisibly) the first time.
  forms::Window& catalogue = runtime_.window(kCatalogue);
  forms::ImageControl& slot = catalogue.image(QString::fromLatin1(collection), index);
  // Decoding all 42 pictures when the catalogue loads would keep the first plate
  // waiting; each picture is put in its place when it is first asked for.
  if (slot.picture().isNull()) {
    const char* prefix = std::strcmp(collection, "gambar") == 0 ? "plate" : "shape";
    slot.setPictureKey(QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(index + 1));
  }
  return slot.picture();
}

}  // namespace tintaro::windows
