#pragma once
// The program's pictures by key (window definitions name them), from the provider the
// program registers, and the same pictures as the drawing layer holds them: one shared
// object per key, so that writing a window back can name the key a picture came from.

#include <QImage>
#include <QString>

#include <functional>
#include <map>

#include "platform/gdi/surface.h"

namespace forms {

class PictureStore {
 public:
  // Forgets the drawing-layer pictures made from the previous provider.
  void setProvider(std::function<QImage(const QString& key)> provider);
  // A null QImage: no such key.
  QImage picture(const QString& key) const;
  // nullptr: no such key.
  gdi::Picture drawingPicture(const QString& key);
  // The key a drawing-layer picture came from; empty if none.
  QString keyOf(const gdi::Picture& picture) const;

 private:
  std::function<QImage(const QString&)> provider_;
  std::map<QString, gdi::Picture> drawingPictures_;
};

}  // namespace forms
