/*
 * Wraps a QCheckBox created in the container widget. User clicks raise "Click". The font and both
 * colours are kept in members and reapplied to the widget whenever one of them changes. The
 * named-property methods map the five property names onto the typed getters and setters.
 */
#include "platform/forms/check_box.h"

#include <QCheckBox>

#include "platform/forms/qt_look.h"

namespace forms {

CheckBox::CheckBox(Window& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index), box_(new QCheckBox(containerWidget())) {
  // QCheckBox::clicked fires on user interaction but not on setChecked, so setting Value from code
  // raises no Click.
  QObject::connect(box_, &QCheckBox::clicked, box_, [this] { raiseEvent(QStringLiteral("Click")); });
  // Applies the default font and colours at once, before any property is set.
  applyLook();
}

CheckBox::~CheckBox() = default;

QWidget* CheckBox::widget() const { return box_; }

QString CheckBox::caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }
int CheckBox::value() const { return box_->isChecked() ? 1 : 0; }
void CheckBox::setValue(int value) { box_->setChecked(value != 0); }

void CheckBox::setFont(const gdi::Font& font) {
  font_ = font;
  applyLook();
}
void CheckBox::setForeColor(gdi::OleColor color) {
  foreColor_ = color;
  applyLook();
}
void CheckBox::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  applyLook();
}

void CheckBox::applyLook() {
  box_->setFont(toControlFont(font_));
  setColours(*box_, foreColor_, backColor_, QPalette::Window);
  // Without auto-fill the widget would not paint its own background, and BackColor would have no
  // visible effect.
  box_->setAutoFillBackground(true);
}

std::vector<Control::PropertyDescription> CheckBox::ownProperties() const {
  // The colour defaults equal the initial values of foreColor_ and backColor_, so a new box
  // already matches them.
  return {{"Caption", ValueType::Text, QString(), {}},
          {"Value", ValueType::Integer, 0, {}},
          {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), {}},
          {"ForeColor", ValueType::Color, 0x80000012u, {}},
          {"BackColor", ValueType::Color, 0x8000000Fu, {}}};
}

QVariant CheckBox::ownProperty(const QString& name) const {
  // Names are compared exactly; Control::property and setProperty match case-insensitively first
  // and pass the spelling from this table.
  if (name == u"Caption") return caption();
  if (name == u"Value") return value();
  if (name == u"Font") return QVariant::fromValue(font_);
  if (name == u"ForeColor") return uint(foreColor_);
  if (name == u"BackColor") return uint(backColor_);
  return {};
}

void CheckBox::setOwnProperty(const QString& name, const QVariant& value) {
  if (name == u"Caption") setCaption(value.toString());
  else if (name == u"Value") setValue(value.toInt());
  else if (name == u"Font") setFont(value.value<gdi::Font>());
  else if (name == u"ForeColor") setForeColor(value.toUInt());
  else if (name == u"BackColor") setBackColor(value.toUInt());
}

}  // namespace forms
