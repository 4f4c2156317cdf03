#include "plates/store/plate_store.h"

#include "plates/store/embedded_pictures.h"
#include "plates/store/jpeg_decoder.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tintaro {

namespace {

QImage decodeEmbedded(const std::string& name) {
  const EmbeddedFile& file = embeddedFile(name);
  QImage image = decodeJpeg(file.data, file.size);
  // The pictures are made and checked at build time, so a picture that does
  // not decode means a broken build, not bad input.
  if (image.isNull()) throw std::runtime_error("embedded picture " + name + " does not decode");
  return image;
}

std::string plateFileName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "plate%02d.jpg", index + 1);
  return name;
}

std::string shapeFileName(int index) { return "shape" + std::to_string(index + 1) + ".jpg"; }

}  // namespace

PlateStore& PlateStore::instance() {
  static PlateStore store;
  return store;
}

// Each picture is decoded the first time it is asked for, so the first request
// costs one decode rather than forty-two; later requests return the same image.
const QImage& PlateStore::plate(int index) const {
  if (index < 0 || index >= kPlateCount) throw std::out_of_range("plate index " + std::to_string(index));
  auto& slot = plates_[static_cast<std::size_t>(index)];
  if (!slot) slot = decodeEmbedded(plateFileName(index));
  return *slot;
}

const QImage& PlateStore::shape(int index) const {
  if (index < 0 || index >= kShapeCount) throw std::out_of_range("shape index " + std::to_string(index));
  auto& slot = shapes_[static_cast<std::size_t>(index)];
  if (!slot) slot = decodeEmbedded(shapeFileName(index));
  return *slot;
}

}  // namespace tintaro
