#pragma once
// An option button. The option buttons of one container form one group: at most one
// is selected, none at first; a user's click selects it (and deselects the others)
// and raises "Click". Properties in definitions: Caption, Value, Font, ForeColor,
// BackColor.

#include <QString>

#include "platform/forms/control.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

class QRadioButton;

namespace forms {

class OptionButton : public Control {
 public:
  OptionButton(Window& window, Control* parent, QString name, int index);
  ~OptionButton() override;
  QString kind() const override { return QStringLiteral("OptionButton"); }
  QWidget* widget() const override;

  QString caption() const;
  void setCaption(const QString& caption);
  bool value() const;
  // true selects this one and deselects the rest of the group; false leaves the group
  // with none selected if this was the selected one.
  void setValue(bool selected);
  gdi::Font font() const { return font_; }
  void setFont(const gdi::Font& font);
  gdi::OleColor foreColor() const { return foreColor_; }
  void setForeColor(gdi::OleColor color);
  gdi::OleColor backColor() const { return backColor_; }
  void setBackColor(gdi::OleColor color);

 protected:
  std::vector<PropertyDescription> ownProperties() const override;
  QVariant ownProperty(const QString& name) const override;
  void setOwnProperty(const QString& name, const QVariant& value) override;

 private:
  void applyLook();

  QRadioButton* button_;
  gdi::Font font_;
  gdi::OleColor foreColor_ = 0x80000012;
  gdi::OleColor backColor_ = 0x8000000F;
};

}  // namespace forms
