#pragma once
// A check box with a caption; Value is 0 (unticked) or 1 (ticked). A user's click
// toggles it and raises "Click". Properties in definitions: Caption, Value, Font,
// ForeColor, BackColor.

#include "platform/forms/controls/toggle_button.h"

namespace forms {

class CheckBox : public ToggleButton {
 public:
  CheckBox(ControlWindow& window, Control* parent, QString name, int index);
  QString kind() const override { return QStringLiteral("CheckBox"); }

  int value() const;  // 0 or 1
  void setValue(int value);

 protected:
  const PropertyTable<Control>& ownProperties() const override;
};

}  // namespace forms
