/*
 * Draws a rectangle outline for a form control on a child widget that ignores the mouse, so clicks
 * reach whatever lies beneath it. The widget keeps a reference to its ShapeControl and reads the
 * border width and colour each time it paints. The setters only store the value and call update()
 * to schedule that repaint.
 */
#include "platform/forms/controls/shape_control.h"

#include <QPainter>
#include <QWidget>

#include "platform/forms/controls/qt_look.h"

namespace forms {

// The outline lies inside the box: a border of width w covers the outer w pixels.
class ShapeControl::Widget : public QWidget {
 public:
  Widget(ShapeControl& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A width of 0 or below still draws a 1-pixel outline. Once w reaches half the box's width or
    // height, the inner rectangle is empty and the whole box is filled. For a 10×6 box with w = 2,
    // the inner 6×2 part is left clear.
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

ShapeControl::ShapeControl(ControlWindow& window, Control* parent, QString name, int index)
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

const PropertyTable<Control>& ShapeControl::ownProperties() const {
  static const auto table = PropertyTable<Control>::of<ShapeControl>({
      {"BorderWidth", ValueType::Integer, 1, &ShapeControl::borderWidth, &ShapeControl::setBorderWidth},
      {"BorderColor", ValueType::Color, 0x80000008u, &ShapeControl::borderColor, &ShapeControl::setBorderColor},
  });
  return table;
}

}  // namespace forms
