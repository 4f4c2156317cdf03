#pragma once
// What a check box and an option button have in common: a Qt button that shows a mark
// and a caption in a font and colours of its own, and raises "Click" when the user
// clicks it. They differ in their Value: a check box's is its own, an option button's
// moves within its group.

#include <QString>

#include "platform/forms/controls/control.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

class QAbstractButton;
class QWidget;

namespace forms {

class ToggleButton : public Control {
 public:
  ~ToggleButton() override;
  QWidget* widget() const override;

  QString caption() const;
  void setCaption(const QString& caption);
  gdi::Font font() const { return font_; }
  void setFont(const gdi::Font& font);
  gdi::OleColor foreColor() const { return foreColor_; }
  void setForeColor(gdi::OleColor color);
  gdi::OleColor backColor() const { return backColor_; }
  void setBackColor(gdi::OleColor color);

 protected:
  // `makeButton` makes the Qt button in the given container widget.
  ToggleButton(ControlWindow& window, Control* parent, QString name, int index,
               QAbstractButton* (*makeButton)(QWidget* container));
  QAbstractButton* button() const { return button_; }

  // A kind's table: Caption, the kind's Value, then Font, ForeColor and BackColor.
  template <class Kind>
  static PropertyTable<Control> propertiesWith(PropertyRow<Kind> value) {
    return captionProperty() + PropertyTable<Control>::of<Kind>({value}) + lookProperties();
  }

 private:
  static const PropertyTable<Control>& captionProperty();
  static const PropertyTable<Control>& lookProperties();
  void applyLook();

  QAbstractButton* button_;
  gdi::Font font_;
  gdi::OleColor foreColor_ = 0x80000012;  // button text
  gdi::OleColor backColor_ = 0x8000000F;  // button face
};

}  // namespace forms
