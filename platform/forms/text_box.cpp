/*
 * Wraps either a single-line or a multi-line Qt editor as a control whose properties are set and
 * read by name. Only one of line_ and multi_ exists at a time, and widget(), text() and
 * applyLook() work on whichever is non-null. Changing MultiLine rebuilds the editor through
 * buildWidget(), which carries the text over and reapplies look, geometry, visibility and enabled
 * state. The other setters store their value and call applyLook(). Either editor raises Change
 * whenever its text changes.
 */
#include "platform/forms/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/forms/qt_look.h"

namespace forms {

TextBox::TextBox(Window& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index) {
  // With neither editor built yet, buildWidget() starts from empty text and parents the editor to
  // containerWidget().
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
    // For "a\r\nb" the editor holds "a\nb", and text() returns "a\r\nb" again. A lone LF in the
    // input also comes back from text() as CR LF.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    multi_->setPlainText(shown);
  } else {
    line_->setText(text);
  }
}

void TextBox::buildWidget() {
  // The text must be read before the pointers are cleared, because text() reads whichever editor
  // exists.
  const QString oldText = (line_ || multi_) ? text() : QString();
  QWidget* old = widget();
  // A rebuilt editor takes the old editor's parent, which may differ from containerWidget() if the
  // widget was moved.
  QWidget* parent = old ? old->parentWidget() : containerWidget();
  line_ = nullptr;
  multi_ = nullptr;
  if (multiLine_) {
    multi_ = new QPlainTextEdit(parent);
    multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The editor itself is the connection's context, so deleting the editor also drops the
    // connection.
    QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] { raiseEvent(QStringLiteral("Change")); });
  } else {
    line_ = new QLineEdit(parent);
    line_->setFrame(true);
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] { raiseEvent(QStringLiteral("Change")); });
  }
  if (old) {
    // Stacking the new editor under the old one before deleting it keeps its place among its
    // siblings.
    widget()->stackUnder(old);
    delete old;
  }
  {
    // Blocking signals keeps the copied text from raising Change, since only the kind of editor
    // changed, not its text.
    const QSignalBlocker block(widget());
    setText(oldText);
  }
  // The new editor starts with Qt's defaults, so every stored setting is applied again.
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
  // Setting the same mode again returns early, so the editor is not rebuilt.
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
    // A Horizontal or Both setting turns wrapping off so that the horizontal bar has something to
    // scroll. Otherwise lines wrap at the editor's width.
    multi_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Alignment goes through the document's default text option, because QPlainTextEdit has no
    // alignment setter of its own.
    QTextOption option = multi_->document()->defaultTextOption();
    option.setAlignment(h);
    multi_->document()->setDefaultTextOption(option);
  }
}

std::vector<Control::PropertyDescription> TextBox::ownProperties() const {
  // Alignment and ScrollBars travel as plain ints, which ownProperty and setOwnProperty cast to
  // and from the enums.
  return {{"Text", ValueType::Text, QString(), {}},
          {"Font", ValueType::Font, QVariant::fromValue(gdi::Font{}), {}},
          {"ForeColor", ValueType::Color, 0x80000008u, {}},
          {"BackColor", ValueType::Color, 0x80000005u, {}},
          {"Alignment", ValueType::Enum, 0, {"left", "right", "center"}},
          {"MultiLine", ValueType::Boolean, false, {}},
          {"ScrollBars", ValueType::Enum, 0, {"none", "horizontal", "vertical", "both"}},
          {"Locked", ValueType::Boolean, false, {}}};
}

QVariant TextBox::ownProperty(const QString& name) const {
  if (name == u"Text") return text();
  if (name == u"Font") return QVariant::fromValue(font_);
  if (name == u"ForeColor") return uint(foreColor_);
  if (name == u"BackColor") return uint(backColor_);
  if (name == u"Alignment") return int(alignment_);
  if (name == u"MultiLine") return multiLine_;
  if (name == u"ScrollBars") return int(scrollBars_);
  if (name == u"Locked") return locked_;
  return {};
}

void TextBox::setOwnProperty(const QString& name, const QVariant& value) {
  // Unknown names are ignored. A value that does not convert arrives as the zero or false that
  // toInt, toUInt or toBool return on failure.
  if (name == u"Text") setText(value.toString());
  else if (name == u"Font") setFont(value.value<gdi::Font>());
  else if (name == u"ForeColor") setForeColor(value.toUInt());
  else if (name == u"BackColor") setBackColor(value.toUInt());
  else if (name == u"Alignment") setAlignment(Alignment(value.toInt()));
  else if (name == u"MultiLine") setMultiLine(value.toBool());
  else if (name == u"ScrollBars") setScrollBars(ScrollBars(value.toInt()));
  else if (name == u"Locked") setLocked(value.toBool());
}

}  // namespace forms
