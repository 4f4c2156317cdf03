#include "platform/forms/controls/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <climits>

#include "platform/forms/controls/qt_look.h"

namespace forms {

namespace {
// A QLabel that reports clicks to its control.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Empty until the control's constructor sets it; the check in mouseReleaseEvent keeps an unset
  // callback from being called.
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked) clicked();
  }
};

// Below this a stand-in face is no longer readable; the caption is cut instead.
constexpr int kSmallestStandInPixels = 7;

bool fits(const QLabel& label, const QFont& font) {
  // Measured with the same alignment and wrap flags the label uses, so the wrap points match what
  // is shown.
  const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
  // The allowed height is effectively unbounded, so the rectangle covers the whole text; the
  // comparison below checks it against the label's real size.
  const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label.width(), INT_MAX / 2), flags, label.text());
  return needed.width() <= label.width() && needed.height() <= label.height();
}

}  // namespace

Label::Label(ControlWindow& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index) {
  auto* label = new ClickableLabel(containerWidget());
  // Lets the QLabel raise Click through this control.
  label->clicked = [this] { raiseEvent(QStringLiteral("Click")); };
  label_ = label;
  // Plain text, so markup characters in a caption are shown as typed.
  label_->setTextFormat(Qt::PlainText);
  // No margin or indent, so the text starts at the label's edge and fits measures the space it
  // really has.
  label_->setMargin(0);
  label_->setIndent(0);
  // Applies the default colours, alignment and wrapping before any property is set.
  applyLook();
}

Label::~Label() = default;

QWidget* Label::widget() const { return label_; }

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  // A CR LF pair (or a lone CR or LF) breaks the line.
  QString shown = caption;
  // CR LF is replaced before lone CR. In the other order "a\r\nb" would become "a\n\nb", two
  // breaks instead of one.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  label_->setText(shown);
  fitFont();
}

void Label::resize(int widthTwips, int heightTwips) {
  // The base resize runs first, so fitFont measures against the new size.
  Control::resize(widthTwips, heightTwips);
  fitFont();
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
  setColours(*label_, foreColor_, backColor_, QPalette::Window);
  label_->setAutoFillBackground(opaque_);
  // Any alignment other than Right or Center is treated as left; the text is always top-aligned.
  const Qt::Alignment h = alignment_ == Alignment::Right    ? Qt::AlignRight
                          : alignment_ == Alignment::Center ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
  label_->setAlignment(h | Qt::AlignTop);
  label_->setWordWrap(wordWrap_);
  fitFont();
}

// The face the window was laid out with fits every caption it shows (the program's
// texts are checked against their labels); a stand-in, which is mostly wider and
// taller, would cut the caption's end off instead.
void Label::fitFont() {
  QFont font = toControlFont(font_);
  if (isStandInFont(font_) && !label_->text().isEmpty() && !label_->size().isEmpty())
    while (font.pixelSize() > kSmallestStandInPixels && !fits(*label_, font)) font.setPixelSize(font.pixelSize() - 1);
  // Skips the setFont call when the computed font is already the label's.
  if (label_->font() != font) label_->setFont(font);
}

const PropertyTable<Control>& Label::ownProperties() const {
  static const auto table = PropertyTable<Control>::of<Label>({
      {"Caption", ValueType::Text, QString(), &Label::caption, &Label::setCaption},
      {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), &Label::font, &Label::setFont},
      {"ForeColor", ValueType::Color, 0x80000012u, &Label::foreColor, &Label::setForeColor},
      {"BackColor", ValueType::Color, 0x8000000Fu, &Label::backColor, &Label::setBackColor},
      {"BackStyle", ValueType::Enum, 1, [](const Label& l) { return l.opaque() ? 1 : 0; },
       [](Label& l, const QVariant& v) { l.setOpaque(v.toInt() == 1); }, {"transparent", "opaque"}},
      {"Alignment", ValueType::Enum, 0, &Label::alignment, &Label::setAlignment, {"left", "right", "center"}},
      {"WordWrap", ValueType::Boolean, true, &Label::wordWrap, &Label::setWordWrap},
  });
  return table;
}

}  // namespace forms
