/*
 * Caches one shared drawing-layer surface per key, made from the provider's image on first
 * request. keyOf searches that cache by pointer identity, so only pictures handed out here have a
 * key.
 */
#include "platform/forms/program/picture_store.h"

#include <memory>

namespace forms {

void PictureStore::setProvider(std::function<QImage(const QString&)> provider) {
  provider_ = std::move(provider);
  // Cached surfaces came from the old provider, so they are dropped; surfaces already handed out
  // stay alive through their shared pointers.
  drawingPictures_.clear();
}

QImage PictureStore::picture(const QString& key) const { return provider_ ? provider_(key) : QImage(); }

gdi::Picture PictureStore::drawingPicture(const QString& key) {
  if (auto it = drawingPictures_.find(key); it != drawingPictures_.end()) return it->second;
  const QImage image = picture(key);
  // A missing key is not cached, so the provider is asked again next time.
  if (image.isNull()) return nullptr;
  auto made = std::make_shared<const gdi::Surface>(gdi::Surface::fromImageKeepingAlpha(image));
  drawingPictures_[key] = made;
  return made;
}

QString PictureStore::keyOf(const gdi::Picture& picture) const {
  if (!picture) return {};
  for (const auto& [key, p] : drawingPictures_)
    if (p == picture) return key;
  return {};
}

}  // namespace forms
