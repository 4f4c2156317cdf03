#pragma once
// A label: text in a font and colour, on a transparent or opaque background, aligned
// left, right or centred and wrapped at word boundaries; CR LF in the caption breaks
// the line. Properties in definitions: Caption, Font, ForeColor, BackColor, BackStyle
// (transparent | opaque), Alignment (left | right | center), WordWrap. A face that
// stands in for a missing one is made smaller until the caption fits the label, as
// it did in the face the window was laid out with.

#include <QString>

#include "platform/forms/controls/control.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

class QLabel;

namespace forms {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
 public:
  Label(ControlWindow& window, Control* parent, QString name, int index);
  ~Label() override;
  QString kind() const override { return QStringLiteral("Label"); }
  QWidget* widget() const override;
  void resize(int widthTwips, int heightTwips) override;

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  gdi::Font font() const { return font_; }
  void setFont(const gdi::Font& font);
  gdi::OleColor foreColor() const { return foreColor_; }
  void setForeColor(gdi::OleColor color);
  gdi::OleColor backColor() const { return backColor_; }
  void setBackColor(gdi::OleColor color);
  bool opaque() const { return opaque_; }  // BackStyle: false = transparent
  void setOpaque(bool opaque);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);

 protected:
  const PropertyTable<Control>& ownProperties() const override;

 private:
  void applyLook();
  void fitFont();

  QLabel* label_;
  QString caption_;
  gdi::Font font_;
  gdi::OleColor foreColor_ = 0x80000012;  // button text
  gdi::OleColor backColor_ = 0x8000000F;  // button face
  bool opaque_ = true;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = true;
};

}  // namespace forms
