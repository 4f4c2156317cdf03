/*
 * Implements the Label control on a QLabel subclass that reports left clicks as the Click event.
 * Each setter stores its value and, except for the caption, reapplies the whole look through
 * applyLook. The property table, the getter and the setter map property names onto those fields.
 */
#include "platform/forms/label.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/forms/qt_look.h"

namespace forms {

namespace {
// A QLabel that reports clicks to its control.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // A release outside the label, as after a drag off it, is no click; where the press happened
    // is not checked.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked) clicked();
  }
};
}  // namespace

Label::Label(Window& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index) {
  auto* label = new ClickableLabel(containerWidget());
  label->clicked = [this] { raiseEvent(QStringLiteral("Click")); };
  label_ = label;
  // Plain text, so markup in a caption shows as typed.
  label_->setTextFormat(Qt::PlainText);
  label_->setMargin(0);
  label_->setIndent(0);
  // Gives the new QLabel the look of the stored fields from the start.
  applyLook();
}

Label::~Label() = default;

QWidget* Label::widget() const { return label_; }

void Label::setCaption(const QString& caption) {
  // The caption is kept as given, and ownProperty returns it that way; only the shown text is
  // changed.
  caption_ = caption;
  // A CR LF pair (or a lone CR or LF) breaks the line.
  QString shown = caption;
  // CR LF is replaced first so that the pair makes one break, not two. Example: "a\r\nb\rc" shows
  // as a, b and c on three lines.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  label_->setText(shown);
}

void Label::setFont(const gdi::Font& font) {
  font_ = font;
  applyLook();
}
void Label::setForeColor(gdi::OleColor color) {
  foreColor_ = color;
  applyLook();
}
void Label::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  applyLook();
}
void Label::setOpaque(bool opaque) {
  opaque_ = opaque;
  applyLook();
}
void Label::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  applyLook();
}
void Label::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  applyLook();
}

void Label::applyLook() {
  label_->setFont(toControlFont(font_));
  setColours(*label_, foreColor_, backColor_, QPalette::Window);
  // A transparent label fills no background, so its parent shows through.
  label_->setAutoFillBackground(opaque_);
  const Qt::Alignment h = alignment_ == Alignment::Right    ? Qt::AlignRight
                          : alignment_ == Alignment::Center ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
  // The text always starts at the top; only the horizontal alignment is a property.
  label_->setAlignment(h | Qt::AlignTop);
  label_->setWordWrap(wordWrap_);
}

std::vector<Control::PropertyDescription> Label::ownProperties() const {
  // Each entry gives the name, the value type, the default and, for an enum, the names of its
  // values in order.
  return {{"Caption", ValueType::Text, QString(), {}},
          {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), {}},
          {"ForeColor", ValueType::Color, 0x80000012u, {}},
          {"BackColor", ValueType::Color, 0x8000000Fu, {}},
          {"BackStyle", ValueType::Enum, 1, {"transparent", "opaque"}},
          {"Alignment", ValueType::Enum, 0, {"left", "right", "center"}},
          {"WordWrap", ValueType::Boolean, true, {}}};
}

QVariant Label::ownProperty(const QString& name) const {
  if (name == u"Caption") return caption_;
  if (name == u"Font") return QVariant::fromValue(font_);
  if (name == u"ForeColor") return uint(foreColor_);
  if (name == u"BackColor") return uint(backColor_);
  // BackStyle is stored as a bool: 1 is opaque and 0 is transparent.
  if (name == u"BackStyle") return opaque_ ? 1 : 0;
  if (name == u"Alignment") return int(alignment_);
  if (name == u"WordWrap") return wordWrap_;
  return {};
}

void Label::setOwnProperty(const QString& name, const QVariant& value) {
  // Unknown names are ignored, and any BackStyle other than 1 sets transparent.
  if (name == u"Caption") setCaption(value.toString());
  else if (name == u"Font") setFont(value.value<gdi::Font>());
  else if (name == u"ForeColor") setForeColor(value.toUInt());
  else if (name == u"BackColor") setBackColor(value.toUInt());
  else if (name == u"BackStyle") setOpaque(value.toInt() == 1);
  else if (name == u"Alignment") setAlignment(Alignment(value.toInt()));
  else if (name == u"WordWrap") setWordWrap(value.toBool());
}

}  // namespace forms
