#pragma once
// A picture box: a container with a background colour and an optional sunken
// one-pixel border; other controls can be its children. Raises "Click".
// Properties in definitions: BackColor, BorderStyle (none | single).

#include "platform/forms/controls/control.h"
#include "platform/gdi/color.h"

namespace forms {

class PictureBox : public Control {
 public:
  PictureBox(ControlWindow& window, Control* parent, QString name, int index);
  ~PictureBox() override;
  QString kind() const override { return QStringLiteral("PictureBox"); }
  QWidget* widget() const override;

  gdi::OleColor backColor() const { return backColor_; }
  void setBackColor(gdi::OleColor color);
  bool bordered() const { return bordered_; }
  void setBordered(bool bordered);

 protected:
  const PropertyTable<Control>& ownProperties() const override;

 private:
  class Widget;
  Widget* widget_;
  gdi::OleColor backColor_ = 0x8000000F;
  bool bordered_ = true;
};

}  // namespace forms
