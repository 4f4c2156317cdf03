/*
 * Draws the line in a child widget sized to the end points' bounding box, padded by the pen width
 * on every side, so a horizontal or vertical line still gets a widget with area. Changing the end
 * points or the width recomputes that box through placeWidget, which also moves the end points
 * into widget coordinates and stores the twip size; changing the colour only repaints.
 */
#include "platform/forms/controls/line_control.h"

#include <QPainter>
#include <QWidget>

#include "platform/forms/controls/qt_look.h"

namespace forms {

// The widget covers the line's bounding box widened by the pen; the line is drawn
// from end point to end point inside it.
class LineControl::Widget : public QWidget {
 public:
  Widget(LineControl& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // End points in the widget's own pixel coordinates, set by placeWidget.
  QPoint from, to;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(toQColor(owner_.borderColor()));
    // A width below 1 still draws a one-pixel line.
    pen.setWidth(std::max(1, owner_.borderWidth()));
    // Flat caps keep the stroke from running past the end points.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from, to);
  }

 private:
  LineControl& owner_;
};

LineControl::LineControl(ControlWindow& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index), widget_(new Widget(*this, containerWidget())) {}

LineControl::~LineControl() = default;

QWidget* LineControl::widget() const { return widget_; }

void LineControl::setPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  placeWidget();
}

void LineControl::setBorderWidth(int pixels) {
  borderWidth_ = pixels;
  placeWidget();
}

void LineControl::setBorderColor(gdi::OleColor color) {
  borderColor_ = color;
  widget_->update();
}

void LineControl::placeWidget() {
  // The padding is at least the pen width, so a stroke centred on the line is not clipped at the
  // box edge.
  const int pad = std::max(1, borderWidth_);
  const QPoint a(twipsToPixels(x1_), twipsToPixels(y1_));
  const QPoint b(twipsToPixels(x2_), twipsToPixels(y2_));
  // With pixel end points (10,40) and (30,20) and width 2, the normalised box (10,20)-(30,40)
  // grows to (8,18)-(32,42), which gives from = (2,22) and to = (22,2).
  const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
  widget_->setGeometry(box);
  widget_->from = a - box.topLeft();
  widget_->to = b - box.topLeft();
  // The stored size is the twip distance between the end points, without the pixel padding of the
  // widget.
  storeSize(std::abs(x2_ - x1_), std::abs(y2_ - y1_));
  widget_->update();
}

void LineControl::writeProperties(PropertyBag& bag) const {
  // Visible is written here with the line's own table; the base writer is not called, so the base
  // properties are not written.
  bag.write(QStringLiteral("Visible"), visible(), true);
  ownProperties().write(*this, bag);
}

// The end points, one coordinate at a time.
const PropertyTable<Control>& LineControl::ownProperties() const {
  using L = LineControl;
  static const auto table = PropertyTable<Control>::of<L>({
      {"X1", ValueType::Integer, 0, &L::x1, [](L& l, const QVariant& v) { l.setPoints(v.toInt(), l.y1(), l.x2(), l.y2()); }},
      {"Y1", ValueType::Integer, 0, &L::y1, [](L& l, const QVariant& v) { l.setPoints(l.x1(), v.toInt(), l.x2(), l.y2()); }},
      {"X2", ValueType::Integer, 0, &L::x2, [](L& l, const QVariant& v) { l.setPoints(l.x1(), l.y1(), v.toInt(), l.y2()); }},
      {"Y2", ValueType::Integer, 0, &L::y2, [](L& l, const QVariant& v) { l.setPoints(l.x1(), l.y1(), l.x2(), v.toInt()); }},
      {"BorderWidth", ValueType::Integer, 1, &L::borderWidth, &L::setBorderWidth},
      {"BorderColor", ValueType::Color, 0x80000008u, &L::borderColor, &L::setBorderColor},
  });
  return table;
}

}  // namespace forms
