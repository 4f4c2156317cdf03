/*
 * Loads a named reference picture from the fixtures folder, taking the .ppm before the .png, as
 * 32-bit RGB; if neither exists, the current test fails and the result is an empty image.
 */
#include "tests/xpframe/xpframe_reference_picture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace xpframe_test {

QImage referencePicture(const QString& name) {
  const QString base = QStringLiteral(TINTARO_SOURCE_DIR "/tests/xpframe/fixtures/") + name;
  for (const char* ext : {".ppm", ".png"}) {
    const QString path = base + QLatin1String(ext);
    if (QFile::exists(path)) return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  ADD_FAILURE() << "no reference picture " << name.toStdString();
  return {};
}

}  // namespace xpframe_test
