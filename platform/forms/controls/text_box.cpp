/*
 * Backs a form text box with one of two Qt editors: a QLineEdit when single-line and a
 * QPlainTextEdit when multi-line. After buildWidget() exactly one of line_ and multi_ is non-null.
 * Each look setter stores its field and calls applyLook(), which pushes every stored field onto
 * whichever editor exists. Changing MultiLine goes through buildWidget(), which replaces the
 * editor, carries its text and stacking place over, and reapplies look, geometry, visibility and
 * enablement.
 */
#include "platform/forms/controls/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/forms/controls/qt_look.h"

namespace forms {

TextBox::TextBox(ControlWindow& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index) {
  buildWidget();
}

TextBox::~TextBox() = default;

QWidget* TextBox::widget() const {
  if (multi_) return multi_;
  return line_;
}

// A multi-line box gives its line breaks back as CR LF pairs, as they were set.
QString TextBox::text() const {
  if (!multi_) return line_->text();
  return multi_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TextBox::setText(const QString& text) {
  if (multi_) {
    // CR LF pairs are line breaks in the box.
    QString shown = text;
    // Example: "a\r\nb" is shown as two lines, and text() gives back "a\r\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    multi_->setPlainText(shown);
  } else {
    line_->setText(text);
  }
}

void TextBox::buildWidget() {
  // The text is read before line_ and multi_ are cleared, since text() reads it through them. On
  // the first call, from the constructor, both are null and the text starts empty.
  const QString oldText = (line_ || multi_) ? text() : QString();
  QWidget* old = widget();
  // A rebuilt editor takes the old one's parent, so it stays wherever the old editor was placed.
  QWidget* parent = old ? old->parentWidget() : containerWidget();
  line_ = nullptr;
  multi_ = nullptr;
  if (multiLine_) {
    multi_ = new QPlainTextEdit(parent);
    multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The editor is the connection's context, so the connection ends when that editor is deleted.
    QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] { raiseEvent(QStringLiteral("Change")); });
  } else {
    line_ = new QLineEdit(parent);
    line_->setFrame(true);
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { raiseEvent(QStringLiteral("Change")); });
  }
  // Stacking under the old editor before deleting it leaves the new one at the old one's place
  // among its siblings.
  if (old) {
    widget()->stackUnder(old);
    delete old;
  }
  {
    // Blocking signals keeps the restored text from raising "Change". A setText call made anywhere
    // else does raise it through textChanged.
    const QSignalBlocker block(widget());
    setText(oldText);
  }
  // A new editor starts with Qt's defaults, so every stored setting is applied again.
  applyLook();
  applyGeometry();
  widget()->setVisible(visible());
  widget()->setEnabled(enabled());
}

void TextBox::setFont(const gdi::Font& font) {
  font_ = font;
  applyLook();
}
void TextBox::setForeColor(gdi::OleColor color) {
  foreColor_ = color;
  applyLook();
}
void TextBox::setBackColor(gdi::OleColor color) {
  backColor_ = color;
  applyLook();
}
void TextBox::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  applyLook();
}
void TextBox::setMultiLine(bool multiLine) {
  // Returning early keeps the current editor and its selection when nothing changes.
  if (multiLine == multiLine_) return;
  multiLine_ = multiLine;
  buildWidget();
}
void TextBox::setScrollBars(ScrollBars bars) {
  scrollBars_ = bars;
  applyLook();
}
void TextBox::setLocked(bool locked) {
  locked_ = locked;
  applyLook();
}

void TextBox::applyLook() {
  QWidget* w = widget();
  w->setFont(toControlFont(font_));
  setColours(*w, foreColor_, backColor_, QPalette::Base);
  const Qt::Alignment h = alignment_ == Alignment::Right    ? Qt::AlignRight
                          : alignment_ == Alignment::Center ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
  if (line_) {
    // A single-line editor also centres its text vertically within its height.
    line_->setAlignment(h | Qt::AlignVCenter);
    line_->setReadOnly(locked_);
  } else {
    // A locked box can still be scrolled and its text selected and copied.
    multi_->setReadOnly(locked_);
    multi_->setTextInteractionFlags(locked_ ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                            : Qt::TextEditorInteraction);
    const bool vertical = scrollBars_ == ScrollBars::Vertical || scrollBars_ == ScrollBars::Both;
    const bool horizontal = scrollBars_ == ScrollBars::Horizontal || scrollBars_ == ScrollBars::Both;
    multi_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    multi_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // With a horizontal bar, lines are not wrapped, so long lines run past the edge and the bar
    // scrolls to them.
    multi_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Alignment goes on the document's default text option so it holds for every paragraph.
    QTextOption option = multi_->document()->defaultTextOption();
    option.setAlignment(h);
    multi_->document()->setDefaultTextOption(option);
  }
}

const PropertyTable<Control>& TextBox::ownProperties() const {
  static const auto table = PropertyTable<Control>::of<TextBox>({
      {"Text", ValueType::Text, QString(), &TextBox::text, &TextBox::setText},
      {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), &TextBox::font, &TextBox::setFont},
      {"ForeColor", ValueType::Color, 0x80000008u, &TextBox::foreColor, &TextBox::setForeColor},
      {"BackColor", ValueType::Color, 0x80000005u, &TextBox::backColor, &TextBox::setBackColor},
      {"Alignment", ValueType::Enum, 0, &TextBox::alignment, &TextBox::setAlignment, {"left", "right", "center"}},
      {"MultiLine", ValueType::Boolean, false, &TextBox::multiLine, &TextBox::setMultiLine},
      {"ScrollBars", ValueType::Enum, 0, &TextBox::scrollBars, &TextBox::setScrollBars,
       {"none", "horizontal", "vertical", "both"}},
      {"Locked", ValueType::Boolean, false, &TextBox::locked, &TextBox::setLocked},
  });
  return table;
}

}  // namespace forms
