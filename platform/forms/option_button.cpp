/*
 * Wraps a Qt radio button as a forms control. The caption and the selected state are read from and
 * written to the button itself. The font and the two colours live in fields, and applyLook pushes
 * them onto the button after each change. The constructor parents the button to the container
 * widget, makes it auto-exclusive and turns its clicked signal into a "Click" event. The property
 * table and the getter and setter by name all go through the same accessors, so a value set by
 * name takes the same path as a direct call.
 */
#include "platform/forms/option_button.h"

#include <QRadioButton>

#include "platform/forms/qt_look.h"

namespace forms {

OptionButton::OptionButton(Window& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index), button_(new QRadioButton(containerWidget())) {
  // Qt groups auto-exclusive buttons by their parent widget, which is the container:
  // the same grouping as option buttons of one container.
  button_->setAutoExclusive(true);
  // Qt emits clicked for a user's click but not for setChecked, so setValue raises no "Click". The
  // button is the connection's context, so the connection ends with the button.
  QObject::connect(button_, &QRadioButton::clicked, button_, [this] { raiseEvent(QStringLiteral("Click")); });
  // Puts the fields' initial font and colours onto the new button.
  applyLook();
}

OptionButton::~OptionButton() = default;

QWidget* OptionButton::widget() const { return button_; }

QString OptionButton::caption() const { return button_->text(); }
void OptionButton::setCaption(const QString& caption) { button_->setText(caption); }
bool OptionButton::value() const { return button_->isChecked(); }

void OptionButton::setValue(bool selected) {
  if (selected) {
    button_->setChecked(true);
    return;
  }
  // Qt will not clear the checked member of an exclusive group; lifting exclusivity
  // for the moment leaves the group with none selected, as asked.
  button_->setAutoExclusive(false);
  button_->setChecked(false);
  // Exclusivity is restored at once, so that later clicks again deselect the other buttons of the
  // container.
  button_->setAutoExclusive(true);
}

void OptionButton::setFont(const gdi::Font& font) {
  font_ = font;
  applyLook();
}
void OptionButton::setForeColor(gdi::OleColor color) {
  foreColor_ = color;
  applyLook();
}
void OptionButton::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  applyLook();
}

void OptionButton::applyLook() {
  button_->setFont(toControlFont(font_));
  setColours(*button_, foreColor_, backColor_, QPalette::Window);
  // Qt paints the palette's Window colour behind a widget only when auto-fill is on.
  button_->setAutoFillBackground(true);
}

std::vector<Control::PropertyDescription> OptionButton::ownProperties() const {
  // These defaults match the fields' initial values and the button's empty text and unchecked
  // state, so a new button differs from none of them.
  return {{"Caption", ValueType::Text, QString(), {}},
          {"Value", ValueType::Boolean, false, {}},
          {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), {}},
          {"ForeColor", ValueType::Color, 0x80000012u, {}},
          {"BackColor", ValueType::Color, 0x8000000Fu, {}}};
}

QVariant OptionButton::ownProperty(const QString& name) const {
  if (name == u"Caption") return caption();
  if (name == u"Value") return value();
  if (name == u"Font") return QVariant::fromValue(font_);
  if (name == u"ForeColor") return uint(foreColor_);
  if (name == u"BackColor") return uint(backColor_);
  // An unknown name yields an invalid QVariant, and setOwnProperty likewise ignores unknown names.
  return {};
}

void OptionButton::setOwnProperty(const QString& name, const QVariant& value) {
  if (name == u"Caption") setCaption(value.toString());
  else if (name == u"Value") setValue(value.toBool());
  else if (name == u"Font") setFont(value.value<gdi::Font>());
  else if (name == u"ForeColor") setForeColor(value.toUInt());
  else if (name == u"BackColor") setBackColor(value.toUInt());
}

}  // namespace forms
