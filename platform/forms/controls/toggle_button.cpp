/*
 * Holds what check boxes and option buttons share. A subclass passes a function that makes its Qt
 * button in the container, and this class wires the button's clicked signal to "Click". The
 * caption lives only in the Qt button, while font and colours are stored here and reapplied
 * together by applyLook(). The two static property tables are built on first use and placed around
 * each kind's Value row by propertiesWith.
 */
#include "platform/forms/controls/toggle_button.h"

#include <QAbstractButton>

#include "platform/forms/controls/qt_look.h"

namespace forms {

ToggleButton::ToggleButton(ControlWindow& window, Control* parent, QString name, int index,
                           QAbstractButton* (*makeButton)(QWidget* container))
    : Control(window, parent, std::move(name), index), button_(makeButton(containerWidget())) {
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { raiseEvent(QStringLiteral("Click")); });
  // Applying the look at once gives a new button the default font and colours.
  applyLook();
}

ToggleButton::~ToggleButton() = default;

QWidget* ToggleButton::widget() const { return button_; }

QString ToggleButton::caption() const { return button_->text(); }
void ToggleButton::setCaption(const QString& caption) { button_->setText(caption); }

void ToggleButton::setFont(const gdi::Font& font) {
  font_ = font;
  applyLook();
}
void ToggleButton::setForeColor(gdi::OleColor color) {
  foreColor_ = color;
  applyLook();
}
void ToggleButton::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  applyLook();
}

void ToggleButton::applyLook() {
  button_->setFont(toControlFont(font_));
  setColours(*button_, foreColor_, backColor_, QPalette::Window);
  // Without auto-fill the button does not paint its Window role behind itself, so the back colour
  // would not show.
  button_->setAutoFillBackground(true);
}

const PropertyTable<Control>& ToggleButton::captionProperty() {
  static const auto table = PropertyTable<Control>::of<ToggleButton>({
      {"Caption", ValueType::Text, QString(), &ToggleButton::caption, &ToggleButton::setCaption},
  });
  return table;
}

const PropertyTable<Control>& ToggleButton::lookProperties() {
  using T = ToggleButton;
  static const auto table = PropertyTable<Control>::of<T>({
      {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), &T::font, &T::setFont},
      {"ForeColor", ValueType::Color, 0x80000012u, &T::foreColor, &T::setForeColor},
      {"BackColor", ValueType::Color, 0x8000000Fu, &T::backColor, &T::setBackColor},
  });
  return table;
}

}  // namespace forms
