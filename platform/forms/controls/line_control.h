#pragma once
// A line between two points of its container (twips); it takes no mouse input.
// Properties in definitions: X1, Y1, X2, Y2, BorderWidth (pixels), BorderColor.
// Left/Top/Width/Height follow from the end points and are not written.

#include "platform/forms/controls/control.h"
#include "platform/gdi/color.h"

namespace forms {

class LineControl : public Control {
 public:
  LineControl(ControlWindow& window, Control* parent, QString name, int index);
  ~LineControl() override;
  QString kind() const override { return QStringLiteral("Line"); }
  QWidget* widget() const override;

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);  // twips
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int pixels);
  gdi::OleColor borderColor() const { return borderColor_; }
  void setBorderColor(gdi::OleColor color);

  void writeProperties(PropertyBag& bag) const override;

 protected:
  void applyGeometry() override { placeWidget(); }
  const PropertyTable<Control>& ownProperties() const override;

 private:
  class Widget;
  void placeWidget();

  Widget* widget_;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int borderWidth_ = 1;
  gdi::OleColor borderColor_ = 0x80000008;
};

}  // namespace forms
