#include "plates/store/app_pictures.h"

#include "plates/store/embedded_pictures.h"

namespace tintaro {

namespace {

// The picture's pixels where the build put them: nothing is decoded or copied, and
// the image stays read-only (drawing into a copy of it makes its own pixels).
QImage embeddedPicture(const char* name) {
  const EmbeddedImage& image = embeddedImage(name);
  return QImage(image.pixels, image.width, image.height, image.bytesPerLine, QImage::Format(image.format));
}

}  // namespace

// Every caller gets a copy of the same implicitly shared image, which shares its
// pixels.
QImage bannerPicture() {
  static const QImage picture = embeddedPicture("banner.png");
  return picture;
}

QImage programIcon() {
  static const QImage picture = embeddedPicture("program-icon.png");
  return picture;
}

QImage fullTestIcon() {
  static const QImage picture = embeddedPicture("full-test-icon.png");
  return picture;
}

QImage shortTestIcon() {
  static const QImage picture = embeddedPicture("short-test-icon.png");
  return picture;
}

QImage shapesTestIcon() {
  static const QImage picture = embeddedPicture("shapes-test-icon.png");
  return picture;
}

}  // namespace tintaro
