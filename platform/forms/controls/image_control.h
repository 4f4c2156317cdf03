#pragma once
// An image control: shows a picture stretched to its box, or (Stretch false) at the
// picture's own size, the control taking that size. The picture is shared, never
// copied. Raises "Click". Properties in definitions: Picture, Stretch.

#include <QImage>
#include <QString>

#include "platform/forms/controls/control.h"
#include "platform/gdi/surface.h"

namespace forms {

class ImageControl : public Control {
 public:
  ImageControl(ControlWindow& window, Control* parent, QString name, int index);
  ~ImageControl() override;
  QString kind() const override { return QStringLiteral("Image"); }
  QWidget* widget() const override;

  // The picture (a null QImage: none). QImage is implicitly shared: no pixels are copied.
  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);
  // The same for a drawing-layer picture (kept alive by this control while shown).
  void setPicture(const gdi::Picture& picture);
  // The key the picture came from (definitions), empty when code set it.
  const QString& pictureKey() const { return pictureKey_; }
  void setPictureKey(const QString& key);  // resolves through the program's pictures

  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

  // Sizing to the picture waits until the definition has set every property, so that
  // the order of Picture and Stretch in a definition does not matter.
  void finishLoading() override;

 protected:
  const PropertyTable<Control>& ownProperties() const override;

 private:
  class Widget;
  void fitToPicture();

  Widget* widget_;
  QImage picture_;
  gdi::Picture keepAlive_;
  QString pictureKey_;
  bool stretch_ = false;
  bool loading_ = true;
};

}  // namespace forms
