#include "plate_store.h"

#include <stdexcept>

namespace tintaro {

PlateStore& PlateStore::instance() {
  static PlateStore store;
  return store;
}

const QImage& PlateStore::plate(int index) const {
  if (index < 0 || index >= kPlateCount) throw std::out_of_range("plate index");
  auto& slot = plates_[static_cast<std::size_t>(index)];
  if (!slot) slot = QImage(300, 300, QImage::Format_RGB32);
  return *slot;
}

const QImage& PlateStore::shape(int index) const {
  if (index < 0 || index >= kShapeCount) throw std::out_of_range("shape index");
  auto& slot = shapes_[static_cast<std::size_t>(index)];
  if (!slot) slot = QImage(320, 200, QImage::Format_RGB32);
  return *slot;
}

}  // namespace tintaro
