/*
 * Builds a check box on ToggleButton, passing it a factory that makes a QCheckBox in the container
 * widget, and adds the 0/1 Value property through propertiesWith.
 */
#include "platform/forms/controls/check_box.h"

#include <QCheckBox>

namespace forms {

CheckBox::CheckBox(ControlWindow& window, Control* parent, QString name, int index)
    : ToggleButton(window, parent, std::move(name), index,
                   [](QWidget* container) -> QAbstractButton* { return new QCheckBox(container); }) {}

int CheckBox::value() const { return button()->isChecked() ? 1 : 0; }
void CheckBox::setValue(int value) { button()->setChecked(value != 0); }

const PropertyTable<Control>& CheckBox::ownProperties() const {
  // The table is built once on first call and shared by every check box.
  static const auto table = propertiesWith<CheckBox>({"Value", ValueType::Integer, 0, &CheckBox::value, &CheckBox::setValue});
  return table;
}

}  // namespace forms
