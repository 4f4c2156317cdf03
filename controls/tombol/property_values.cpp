/*
 * Turns a property value into a picture. An invalid value or an empty name is an empty picture,
 * and a file name is loaded into a new surface. A file that fails to load, or a value that cannot
 * convert, gives nullopt.
 */
#include "controls/tombol/property_values.h"

#include <QImage>
#include <QString>

#include <memory>

namespace tombol {

std::optional<gdi::Picture> toPicture(const QVariant& v) {
  if (!v.isValid()) return gdi::Picture();
  if (v.typeId() == QMetaType::QString) {
    const QString path = v.toString();
    if (path.isEmpty()) return gdi::Picture();
    const QImage image(path);
    if (image.isNull()) return std::nullopt;
    return std::make_shared<const gdi::Surface>(gdi::Surface::fromImage(image));
  }
  if (v.canConvert<gdi::Picture>()) return v.value<gdi::Picture>();
  return std::nullopt;
}

}  // namespace tombol
