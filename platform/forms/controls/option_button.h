#pragma once
// An option button. The option buttons of one container form one group: at most one
// is selected, none at first; a user's click selects it (and deselects the others)
// and raises "Click". Properties in definitions: Caption, Value, Font, ForeColor,
// BackColor.

#include "platform/forms/controls/toggle_button.h"

namespace forms {

class OptionButton : public ToggleButton {
 public:
  OptionButton(ControlWindow& window, Control* parent, QString name, int index);
  QString kind() const override { return QStringLiteral("OptionButton"); }

  bool value() const;
  // true selects this one and deselects the rest of the group; false leaves the group
  // with none selected if this was the selected one.
  void setValue(bool selected);

 protected:
  const PropertyTable<Control>& ownProperties() const override;
};

}  // namespace forms
