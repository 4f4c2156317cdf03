/*
 * Backs a container control with a widget that fills itself with the back colour, draws the
 * optional sunken frame, and raises "Click" on a left-button release inside it. Both setters store
 * their value and schedule a repaint; neither moves nor resizes anything.
 */
#include "platform/forms/controls/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/forms/controls/qt_look.h"

namespace forms {

// Paints the background and, when bordered, a sunken one-pixel frame (dark grey on
// the top and left, white on the bottom and right) inside which children sit.
class PictureBox::Widget : public QWidget {
 public:
  Widget(PictureBox& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), toQColor(owner_.backColor()));
    // A widget narrower or shorter than two pixels gets no frame, because its opposite edges would
    // overlap.
    if (!owner_.bordered() || width() < 2 || height() < 2) return;
    p.setPen(toQColor(0x80000010));  // button shadow
    // The edges run to width()-1 and height()-1, the last pixel column and row inside the rect.
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(toQColor(0x80000014));  // button highlight
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Only a release inside the box counts, so a press dragged off before letting go raises no
    // Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) owner_.raiseEvent(QStringLiteral("Click"));
  }

 private:
  PictureBox& owner_;
};

PictureBox::PictureBox(ControlWindow& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index), widget_(new Widget(*this, containerWidget())) {}

PictureBox::~PictureBox() = default;

QWidget* PictureBox::widget() const { return widget_; }

void PictureBox::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  widget_->update();
}

void PictureBox::setBordered(bool bordered) {
  bordered_ = bordered;
  widget_->update();
}

const PropertyTable<Control>& PictureBox::ownProperties() const {
  static const auto table = PropertyTable<Control>::of<PictureBox>({
      {"BackColor", ValueType::Color, 0x8000000Fu, &PictureBox::backColor, &PictureBox::setBackColor},
      {"BorderStyle", ValueType::Enum, 1, [](const PictureBox& p) { return p.bordered() ? 1 : 0; },
       [](PictureBox& p, const QVariant& v) { p.setBordered(v.toInt() == 1); }, {"none", "single"}},
  });
  return table;
}

}  // namespace forms
