/*
 * Draws a rectangular outline of a chosen width and colour over its box, and exposes both as named
 * properties. The inner widget reads the owner's width and colour on each paint, and each setter
 * stores its value and schedules a repaint.
 */
#include "platform/forms/shape_control.h"

#include <QPainter>
#include <QWidget>

#include "platform/forms/qt_look.h"

namespace forms {

// The outline lies inside the box: a border of width w covers the outer w pixels.
class ShapeControl::Widget : public QWidget {
 public:
  Widget(ShapeControl& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    // Mouse input passes through to whatever lies under the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A width of zero or less still draws a one-pixel outline. For a 100x50 box and w=3 the hole
    // is 94x44, which leaves a 3-pixel frame. When 2w exceeds a side, the hole is invalid and the
    // whole box is filled.
    const int w = std::max(1, owner_.borderWidth());
    const QColor colour = toQColor(owner_.borderColor());
    QPainter p(this);
    QRegion outline(rect());
    outline -= QRegion(rect().adjusted(w, w, -w, -w));
    for (const QRect& r : outline) p.fillRect(r, colour);
  }

 private:
  ShapeControl& owner_;
};

ShapeControl::ShapeControl(Window& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index), widget_(new Widget(*this, containerWidget())) {}

ShapeControl::~ShapeControl() = default;

QWidget* ShapeControl::widget() const { return widget_; }

void ShapeControl::setBorderWidth(int pixels) {
  borderWidth_ = pixels;
  widget_->update();
}

void ShapeControl::setBorderColor(gdi::OleColor color) {
  borderColor_ = color;
  widget_->update();
}

std::vector<Control::PropertyDescription> ShapeControl::ownProperties() const {
  return {{"BorderWidth", ValueType::Integer, 1, {}}, {"BorderColor", ValueType::Color, 0x80000008u, {}}};
}

QVariant ShapeControl::ownProperty(const QString& name) const {
  if (name == u"BorderWidth") return borderWidth_;
  if (name == u"BorderColor") return uint(borderColor_);
  return {};
}

void ShapeControl::setOwnProperty(const QString& name, const QVariant& value) {
  if (name == u"BorderWidth") setBorderWidth(value.toInt());
  else if (name == u"BorderColor") setBorderColor(value.toUInt());
}

}  // namespace forms
