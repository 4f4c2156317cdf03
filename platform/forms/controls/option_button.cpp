#include "platform/forms/controls/option_button.h"

#include <QRadioButton>

namespace forms {

OptionButton::OptionButton(ControlWindow& window, Control* parent, QString name, int index)
    : ToggleButton(window, parent, std::move(name), index,
                   [](QWidget* container) -> QAbstractButton* { return new QRadioButton(container); }) {
  // Qt groups auto-exclusive buttons by their parent widget, which is the container:
  // the same grouping as option buttons of one container.
  button()->setAutoExclusive(true);
}

bool OptionButton::value() const { return button()->isChecked(); }

void OptionButton::setValue(bool selected) {
  if (selected) {
    button()->setChecked(true);
    return;
  }
  // Qt will not clear the checked member of an exclusive group; lifting exclusivity
  // for the moment leaves the group with none selected, as asked.
  button()->setAutoExclusive(false);
  button()->setChecked(false);
  button()->setAutoExclusive(true);
}

const PropertyTable<Control>& OptionButton::ownProperties() const {
  static const auto table =
      propertiesWith<OptionButton>({"Value", ValueType::Boolean, false, &OptionButton::value, &OptionButton::setValue});
  return table;
}

}  // namespace forms
