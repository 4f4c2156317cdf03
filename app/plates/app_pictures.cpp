#include "app_pictures.h"

#include "embedded_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <stdexcept>
#include <string>

namespace tintaro {

namespace {

QImage decodePng(const char* name) {
  const EmbeddedFile& file = embeddedFile(name);
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data), qsizetype(file.size));
  QBuffer buffer(&bytes);
  // The pictures are known to be PNG. Without detection the reader goes straight to
  // the built-in PNG decoder instead of first loading every image-format plugin to
  // ask whether it reads PNG, which would delay the main menu.
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) throw std::runtime_error(std::string("embedded picture ") + name + " does not decode");
  return image;
}

}  // namespace

// Each picture is decoded once, on its first request; every caller then gets
// a copy of the same implicitly shared image, which shares its pixels.
QImage bannerPicture() {
  static const QImage picture = decodePng("banner.png");
  return picture;
}

QImage programIcon() {
  static const QImage picture = decodePng("program-icon.png");
  return picture;
}

QImage fullTestIcon() {
  static const QImage picture = decodePng("full-test-icon.png");
  return picture;
}

QImage shortTestIcon() {
  static const QImage picture = decodePng("short-test-icon.png");
  return picture;
}

QImage shapesTestIcon() {
  static const QImage picture = decodePng("shapes-test-icon.png");
  return picture;
}

}  // namespace tintaro
