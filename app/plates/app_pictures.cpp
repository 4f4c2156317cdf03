#include "app_pictures.h"

#include "embedded_pictures.h"

#include <stdexcept>
#include <string>

namespace tintaro {

namespace {

QImage decodePng(const char* name) {
  const EmbeddedFile& file = embeddedFile(name);
  QImage image;
  if (!image.loadFromData(file.data, static_cast<int>(file.size), "PNG"))
    throw std::runtime_error(std::string("embedded picture ") + name + " does not decode");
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
