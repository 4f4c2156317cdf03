#pragma once
// A text box: single-line (any alignment, any font size) or multi-line with a vertical
// scroll bar; a locked box can be scrolled and its text selected but not edited.
// Raises "Change" whenever its text changes. Properties in definitions: Text, Font,
// ForeColor, BackColor, Alignment (left | right | center), MultiLine, ScrollBars
// (none | horizontal | vertical | both), Locked.

#include <QString>

#include "platform/forms/controls/control.h"
#include "platform/forms/controls/label.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

class TextBox : public Control {
 public:
  TextBox(ControlWindow& window, Control* parent, QString name, int index);
  ~TextBox() override;
  QString kind() const override { return QStringLiteral("TextBox"); }
  QWidget* widget() const override;

  QString text() const;
  void setText(const QString& text);
  gdi::Font font() const { return font_; }
  void setFont(const gdi::Font& font);
  gdi::OleColor foreColor() const { return foreColor_; }
  void setForeColor(gdi::OleColor color);
  gdi::OleColor backColor() const { return backColor_; }
  void setBackColor(gdi::OleColor color);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine);  // rebuilds the widget; meant for definitions
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars bars);
  bool locked() const { return locked_; }  // read-only
  void setLocked(bool locked);

  // The widget in use (one of the two is nullptr).
  QLineEdit* lineEdit() const { return line_; }
  QPlainTextEdit* textEdit() const { return multi_; }

 protected:
  const PropertyTable<Control>& ownProperties() const override;

 private:
  void buildWidget();
  void applyLook();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  gdi::Font font_;
  gdi::OleColor foreColor_ = 0x80000008;  // window text
  gdi::OleColor backColor_ = 0x80000005;  // window
  Alignment alignment_ = Alignment::Left;
  bool multiLine_ = false;
  ScrollBars scrollBars_ = ScrollBars::None;
  bool locked_ = false;
};

}  // namespace forms
