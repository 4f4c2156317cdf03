#pragma once
// A rectangle shape: an outline of a given border width and colour, not filled,
// drawn inside its box; it takes no mouse input. Properties in definitions:
// BorderWidth (pixels), BorderColor.

#include "platform/forms/controls/control.h"
#include "platform/gdi/color.h"

namespace forms {

class ShapeControl : public Control {
 public:
  ShapeControl(ControlWindow& window, Control* parent, QString name, int index);
  ~ShapeControl() override;
  QString kind() const override { return QStringLiteral("Shape"); }
  QWidget* widget() const override;

  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int pixels);
  gdi::OleColor borderColor() const { return borderColor_; }
  void setBorderColor(gdi::OleColor color);

 protected:
  const PropertyTable<Control>& ownProperties() const override;

 private:
  class Widget;
  Widget* widget_;
  int borderWidth_ = 1;
  gdi::OleColor borderColor_ = 0x80000008;
};

}  // namespace forms
