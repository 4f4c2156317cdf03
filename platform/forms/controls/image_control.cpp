/*
 * Shows a picture in a plain QWidget owned by the control, drawn at its own size or stretched to
 * the widget's rect, and turns a left-button release inside it into a "Click" event. Each picture
 * setter funnels into setPicture(const QImage&), which clears the key and the kept-alive
 * drawing-layer picture; the other two setters then restore their own value, so the order inside
 * them matters. Sizing to the picture is held back while loading_ is true, and finishLoading runs
 * it once that flag is cleared.
 */
#include "platform/forms/controls/image_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/forms/definition/definition.h"
#include "platform/forms/controls/control_window.h"
#include "platform/forms/program/picture_store.h"
#include "platform/forms/program/program_services.h"

namespace forms {

class ImageControl::Widget : public QWidget {
 public:
  Widget(ImageControl& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const QImage& picture = owner_.picture();
    // With no picture nothing is painted, and the widget fills no background of its own.
    if (picture.isNull()) return;
    QPainter p(this);
    // With smooth transform off, a stretched picture is scaled by repeating pixels rather than
    // blurring them.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (owner_.stretch())
      p.drawImage(rect(), picture);
    else
      p.drawImage(0, 0, picture);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A release must be the left button and fall inside the rect, so a press dragged off the
    // widget before letting go raises no Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) owner_.raiseEvent(QStringLiteral("Click"));
  }

 private:
  ImageControl& owner_;
};

ImageControl::ImageControl(ControlWindow& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index), widget_(new Widget(*this, containerWidget())) {}

ImageControl::~ImageControl() = default;

QWidget* ImageControl::widget() const { return widget_; }

void ImageControl::setPicture(const QImage& picture) {
  picture_ = picture;
  // Cleared here so that a picture set from code forgets the previous key and drawing-layer
  // picture; the other setters set theirs again after calling this.
  keepAlive_.reset();
  pictureKey_.clear();
  fitToPicture();
  widget_->update();
}

void ImageControl::setPicture(const gdi::Picture& picture) {
  // The view shares the surface's pixels; holding the picture keeps them alive.
  QImage view = picture ? picture->view() : QImage();
  setPicture(view);
  // Assigned after the call above, which would otherwise reset it.
  keepAlive_ = picture;
}

void ImageControl::setPictureKey(const QString& key) {
  // An empty key means no picture, with no lookup in the program's pictures.
  setPicture(key.isEmpty() ? QImage() : window().services().pictures.picture(key));
  // Stored after setPicture, because that call clears it.
  pictureKey_ = key;
}

void ImageControl::setStretch(bool stretch) {
  stretch_ = stretch;
  fitToPicture();
  widget_->update();
}

void ImageControl::finishLoading() {
  loading_ = false;
  fitToPicture();
}

// Without stretching, the control takes the size of its picture.
void ImageControl::fitToPicture() {
  // The size is left as it is while loading, while stretched, or when there is no picture.
  // Otherwise a 32 by 20 pixel picture resizes the control to pixelsToTwips(32) by
  // pixelsToTwips(20).
  if (loading_ || stretch_ || picture_.isNull()) return;
  resize(pixelsToTwips(picture_.width()), pixelsToTwips(picture_.height()));
}

// Picture takes a key (definitions), a QImage or a drawing-layer picture (code); it is
// written back by its key.
const PropertyTable<Control>& ImageControl::ownProperties() const {
  static const auto table = PropertyTable<Control>::of<ImageControl>({
      {"Picture", ValueType::Picture, QVariant::fromValue(PictureKey{}),
       [](const ImageControl& i) { return QVariant::fromValue(PictureKey{i.pictureKey()}); },
       [](ImageControl& i, const QVariant& v) {
         // The value's type picks the setter: a PictureKey resolves by key, a QImage is taken as
         // given, and anything else is read as a drawing-layer picture. Only the key is read back,
         // so a picture set from code gives an empty key.
         if (v.metaType() == QMetaType::fromType<PictureKey>()) i.setPictureKey(v.value<PictureKey>().key);
         else if (v.metaType() == QMetaType::fromType<QImage>()) i.setPicture(v.value<QImage>());
         else i.setPicture(v.value<gdi::Picture>());
       }},
      {"Stretch", ValueType::Boolean, false, &ImageControl::stretch, &ImageControl::setStretch},
  });
  return table;
}

}  // namespace forms
