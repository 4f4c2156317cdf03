#pragma once
// A check box with a caption; Value is 0 (unticked) or 1 (ticked). A user's click
// toggles it and raises "Click". Properties in definitions: Caption, Value, Font,
// ForeColor, BackColor.

#include <QString>

#include "platform/forms/control.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

class QCheckBox;

namespace forms {

class CheckBox : public Control {
 public:
  CheckBox(Window& window, Control* parent, QString name, int index);
  ~CheckBox() override;
  QString kind() const override { return QStringLiteral("CheckBox"); }
  QWidget* widget() const override;

  QString caption() const;
  void setCaption(const QString& caption);
  int value() const;  // 0 or 1
  void setValue(int value);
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

  QCheckBox* box_;
  gdi::Font font_;
  gdi::OleColor foreColor_ = 0x80000012;
  gdi::OleColor backColor_ = 0x8000000F;
};

}  // namespace forms
