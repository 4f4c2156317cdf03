/*
 * Reads and writes the text form of a window definition: a "window <Name>" header with the
 * window's "Key: value" lines, then one "<Name> is <Kind> in <Parent>" header per control, each
 * followed by that control's properties. parseWindowDefinition matches each line against anchored
 * regular expressions and turns values into QVariants through parseValue. It throws
 * DefinitionError with the line number on the first problem. writeWindowDefinition goes the other
 * way through formatDefinitionValue, whose output parseValue reads back as the same type.
 */
#include "platform/forms/definition.h"
#include "platform/forms/property_value.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

#include "platform/gdi/font.h"

namespace forms {

DefinitionError::DefinitionError(QString window, int line, QString reason)
    : std::runtime_error((line > 0 ? QStringLiteral("%1, line %2: %3").arg(window).arg(line).arg(reason)
                                   : QStringLiteral("%1: %2").arg(window, reason))
                             .toStdString()),
      window_(std::move(window)),
      line_(line),
      reason_(std::move(reason)) {}

namespace {

const QRegularExpression kWindowHeader(QStringLiteral(R"(^window\s+([A-Za-z_]\w*)$)"));
const QRegularExpression kControlHeader(
    QStringLiteral(R"(^([A-Za-z_]\w*)(?:\((\d{1,5})\))?\s+is\s+([A-Za-z_]\w*)\s+in\s+([A-Za-z_]\w*)$)"));
const QRegularExpression kPropertyLine(QStringLiteral(R"(^([A-Za-z_]\w*)\s*:\s*(.*)$)"));
// Up to 19 digits can still exceed qlonglong; parseValue catches that when converting.
const QRegularExpression kDecimal(QStringLiteral(R"(^-?\d{1,19}$)"));
// At most 8 hex digits, so a hex value always fits in 32 unsigned bits.
const QRegularExpression kHex(QStringLiteral(R"(^0[xX]([0-9A-Fa-f]{1,8})$)"));
const QRegularExpression kNumber(QStringLiteral(R"(^-?\d+(\.\d+)?([eE][-+]?\d+)?$)"));
const QRegularExpression kWord(QStringLiteral(R"(^[a-z][a-z0-9_-]*$)"));
const QRegularExpression kPicture(QStringLiteral(R"(^picture\(\s*([A-Za-z0-9_./-]*)\s*\)$)"));
const QRegularExpression kFont(QStringLiteral(R"(^font\((.*)\)$)"));

// An integer as the narrowest of int, uint and qlonglong that holds it, so that a
// colour such as 0x8000000F stays an unsigned 32-bit value.
QVariant integerValue(qlonglong v) {
  // Example: 0x7FFFFFFF stays an int, 0x80000000 becomes a uint, and only values outside both
  // ranges stay qlonglong.
  if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
  if (v >= 0 && v <= qlonglong(std::numeric_limits<uint>::max())) return uint(v);
  return v;
}

// Reads a double-quoted text starting at text[pos]; on success `pos` is just past the
// closing quote.
bool readQuoted(const QString& text, qsizetype& pos, QString& out, QString& error) {
  if (pos >= text.size() || text[pos] != u'"') {
    error = QStringLiteral("text must be in double quotes");
    return false;
  }
  ++pos;
  out.clear();
  while (pos < text.size()) {
    const QChar c = text[pos++];
    if (c == u'"') return true;
    if (c != u'\\') {
      out += c;
      continue;
    }
    // A backslash as the last character ends the loop and is reported as unclosed text.
    if (pos >= text.size()) break;
    const QChar e = text[pos++];
    if (e == u'n') out += u'\n';
    else if (e == u'r') out += u'\r';
    else if (e == u't') out += u'\t';
    else if (e == u'"' || e == u'\\') out += e;
    else {
      error = QStringLiteral("unknown escape \\%1 in text").arg(e);
      return false;
    }
  }
  error = QStringLiteral("text is not closed by a double quote");
  return false;
}

bool parseFont(const QString& inside, QVariant& out, QString& error) {
  QString body = inside.trimmed();
  qsizetype pos = 0;
  gdi::Font font;
  // readQuoted's own message is replaced by one that speaks of the font's face name.
  if (!readQuoted(body, pos, font.name, error)) {
    error = QStringLiteral("a font needs its face name in double quotes first");
    return false;
  }
  // The face is read first, so a comma inside its quotes does not split this list.
  const QStringList rest = body.mid(pos).split(u',', Qt::SkipEmptyParts);
  // The face is followed by ", size" and then the style words.
  if (!body.mid(pos).trimmed().startsWith(u',') || rest.isEmpty()) {
    error = QStringLiteral("a font needs a point size after its face name");
    return false;
  }
  bool ok = false;
  font.size = rest[0].trimmed().toDouble(&ok);
  // kNumber keeps the size to the format's own number forms, and the size must be above zero.
  // Example: font("Arial", 9.5, bold) gives face Arial, size 9.5 and bold.
  if (!ok || !kNumber.match(rest[0].trimmed()).hasMatch() || font.size <= 0) {
    error = QStringLiteral("\"%1\" is not a point size").arg(rest[0].trimmed());
    return false;
  }
  // Style words may come in any order; a repeated one just sets its flag again.
  for (qsizetype i = 1; i < rest.size(); ++i) {
    const QString w = rest[i].trimmed();
    if (w == u"bold") font.bold = true;
    else if (w == u"italic") font.italic = true;
    else if (w == u"underline") font.underline = true;
    else if (w == u"strikeout") font.strikeout = true;
    else {
      error = QStringLiteral("\"%1\" is not a font style (bold, italic, underline, strikeout)").arg(w);
      return false;
    }
  }
  out = QVariant::fromValue(font);
  return true;
}

bool parseValue(const QString& text, QVariant& out, QString& error) {
  if (text.isEmpty()) {
    error = QStringLiteral("the value is missing");
    return false;
  }
  if (text.startsWith(u'"')) {
    qsizetype pos = 0;
    QString s;
    if (!readQuoted(text, pos, s, error)) return false;
    // Example: "a" b fails here because of the characters after the closing quote.
    if (pos != text.size()) {
      error = QStringLiteral("unexpected characters after the closing quote");
      return false;
    }
    out = s;
    return true;
  }
  // The order of checks matters. true and false are caught before words, hex before decimal, and
  // whole numbers before general numbers, so "2" becomes an int but "2.0" a double.
  if (text == u"true" || text == u"false") {
    out = text == u"true";
    return true;
  }
  if (auto m = kHex.match(text); m.hasMatch()) {
    out = integerValue(qlonglong(m.captured(1).toULongLong(nullptr, 16)));
    return true;
  }
  if (kDecimal.match(text).hasMatch()) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // Example: 9999999999999999999 has 19 digits but is too large for qlonglong, so it fails here.
    if (!ok) {
      error = QStringLiteral("%1 is out of range").arg(text);
      return false;
    }
    out = integerValue(v);
    return true;
  }
  // A whole number of 20 or more digits misses kDecimal and is read here as a double.
  if (kNumber.match(text).hasMatch()) {
    // A number too large for a double would come back as infinity, which the format
    // cannot write back.
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
      error = QStringLiteral("%1 is out of range").arg(text);
      return false;
    }
    out = v;
    return true;
  }
  if (auto m = kPicture.match(text); m.hasMatch()) {
    out = QVariant::fromValue(PictureKey{m.captured(1)});
    return true;
  }
  // kFont's greedy match takes everything up to the last closing parenthesis as the font's inside.
  if (auto m = kFont.match(text); m.hasMatch()) return parseFont(m.captured(1), out, error);
  if (kWord.match(text).hasMatch()) {
    out = QVariant::fromValue(EnumWord{text});
    return true;
  }
  error = QStringLiteral("\"%1\" is not a value (number, true/false, \"text\", font(...), picture(...) or a word)")
              .arg(text);
  return false;
}

// Escapes exactly what readQuoted unescapes, so a written text reads back unchanged.
QString quoted(const QString& s) {
  QString out = QStringLiteral("\"");
  for (QChar c : s) {
    if (c == u'"') out += QStringLiteral("\\\"");
    else if (c == u'\\') out += QStringLiteral("\\\\");
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\r') out += QStringLiteral("\\r");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else out += c;
  }
  return out + u'"';
}

}  // namespace

QString formatDefinitionValue(const QString& key, const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (isIntegerVariant(value)) {
    const qlonglong v = value.toLongLong();
    // Example: an integer 255 under the key BackColor is written 0x000000FF. Negative values fall
    // through to decimal.
    if (key.endsWith(QStringLiteral("Color"), Qt::CaseInsensitive) && v >= 0 && v <= 0xFFFFFFFFLL)
      return QStringLiteral("0x") + QStringLiteral("%1").arg(qulonglong(v), 8, 16, QChar(u'0')).toUpper();
    // v from toLongLong cannot show a ULongLong above qlonglong's range, so such a value is
    // written through toULongLong.
    if (value.typeId() == QMetaType::ULongLong) return QString::number(value.toULongLong());
    return QString::number(v);
  }
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
    QString s = QString::number(value.toDouble(), 'g', 15);
    // The ".0" keeps a whole double such as 2 from reading back as an int, since it is written
    // "2.0". Exponent forms such as "1e+20" already read back as numbers.
    if (!s.contains(u'.') && !s.contains(u'e')) s += QStringLiteral(".0");
    return s;
  }
  if (value.typeId() == QMetaType::QString) return quoted(value.toString());
  if (value.metaType() == QMetaType::fromType<gdi::Font>()) {
    const auto f = value.value<gdi::Font>();
    // The size goes through this function with no key, so a size of 10 is written "10.0".
    QString s = QStringLiteral("font(%1, %2").arg(quoted(f.name), formatDefinitionValue({}, f.size));
    if (f.bold) s += QStringLiteral(", bold");
    if (f.italic) s += QStringLiteral(", italic");
    if (f.underline) s += QStringLiteral(", underline");
    if (f.strikeout) s += QStringLiteral(", strikeout");
    return s + u')';
  }
  if (value.metaType() == QMetaType::fromType<PictureKey>())
    return QStringLiteral("picture(%1)").arg(value.value<PictureKey>().key);
  if (value.metaType() == QMetaType::fromType<EnumWord>()) return value.value<EnumWord>().word;
  // An empty result marks a type the format cannot hold; writeBag turns it into an error.
  return {};
}

WindowDefinition parseWindowDefinition(const QString& windowName, const QString& text) {
  WindowDefinition def;
  def.name = windowName;
  // Lines end at LF, and a trailing CR is removed below, so CR LF text reads the same.
  const QStringList lines = text.split(u'\n');
  // bag and linesOf point at the section being filled. They are null until the window header, then
  // point at the window's properties, then at each control's in turn.
  PropertyBag* bag = nullptr;
  QHash<QString, int>* linesOf = nullptr;
  QHash<QString, int> controlLines;  // "name" or "name(index)" in lower case -> line
  QHash<QString, bool> containers;   // lower-case names that may be parents
  // Only the window and single controls are recorded as containers, so an element of a collection
  // cannot be a parent.
  containers.insert(windowName.toLower(), true);

  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int lineNo = int(i) + 1;
    QString line = lines[i];
    if (line.endsWith(u'\r')) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
    auto fail = [&](const QString& reason) { throw DefinitionError(windowName, lineNo, reason); };

    // The first line that is neither blank nor a comment must be the window header, and its name
    // must match windowName ignoring case.
    if (!bag) {
      const auto m = kWindowHeader.match(trimmed);
      if (!m.hasMatch()) fail(QStringLiteral("expected the window header \"window %1\"").arg(windowName));
      if (m.captured(1).compare(windowName, Qt::CaseInsensitive) != 0)
        fail(QStringLiteral("the definition is for window \"%1\", not \"%2\"").arg(m.captured(1), windowName));
      bag = &def.properties;
      linesOf = &def.propertyLines;
      continue;
    }
    if (const auto m = kPropertyLine.match(trimmed); m.hasMatch()) {
      const QString key = m.captured(1);
      // Keys are unique per section regardless of case, so BackColor and backcolor clash.
      if (linesOf->contains(key.toLower()))
        fail(QStringLiteral("property \"%1\" is given twice (first on line %2)").arg(key).arg(linesOf->value(key.toLower())));
      QVariant value;
      QString error;
      if (!parseValue(m.captured(2).trimmed(), value, error)) fail(QStringLiteral("%1: %2").arg(key, error));
      bag->set(key, value);
      linesOf->insert(key.toLower(), lineNo);
      continue;
    }
    if (const auto m = kControlHeader.match(trimmed); m.hasMatch()) {
      ControlDefinition c;
      c.name = m.captured(1);
      // -1 marks a control that is not part of a collection.
      c.index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
      c.kind = m.captured(3);
      c.parent = m.captured(4);
      c.line = lineNo;
      // Indexes go through toInt, so Opt(01) and Opt(1) give the same id and count as the same
      // control.
      const QString id = (c.index < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index)).toLower();
      if (controlLines.contains(id))
        fail(QStringLiteral("control \"%1\" is defined twice (first on line %2)").arg(m.captured(0).section(u' ', 0, 0)).arg(controlLines.value(id)));
      if (c.name.compare(windowName, Qt::CaseInsensitive) == 0)
        fail(QStringLiteral("a control cannot have the window's name \"%1\"").arg(c.name));
      // A single control and a collection cannot share a name.
      for (auto it = controlLines.begin(); it != controlLines.end(); ++it) {
        const QString base = it.key().section(u'(', 0, 0);
        // Ids without "(" are single controls, and a clash needs one side with an index and the
        // other without. Example: after Opt(0), a line "Opt is Label in Main" fails.
        if (base == c.name.toLower() && (c.index < 0) != !it.key().contains(u'('))
          fail(QStringLiteral("\"%1\" is used both for a single control and for a collection").arg(c.name));
      }
      // A parent must be defined above its child; forward references are rejected.
      if (!containers.contains(c.parent.toLower()))
        fail(QStringLiteral("parent \"%1\" of \"%2\" is not the window or a control defined above").arg(c.parent, c.name));
      controlLines.insert(id, lineNo);
      if (c.index < 0) containers.insert(c.name.toLower(), true);
      def.controls.push_back(std::move(c));
      // bag is pointed at the control just pushed, so the following property lines go to it.
      bag = &def.controls.back().properties;
      linesOf = &def.controls.back().propertyLines;
      continue;
    }
    fail(QStringLiteral("expected \"Key: value\" or \"<Name> is <Kind> in <Parent>\", found \"%1\"").arg(trimmed));
  }
  if (!bag) throw DefinitionError(windowName, 0, QStringLiteral("the definition is empty"));
  return def;
}

namespace {
void writeBag(QString& out, const QString& window, const PropertyBag& bag) {
  for (const auto& [key, value] : bag.entries()) {
    const QString text = formatDefinitionValue(key, value);
    if (text.isEmpty())
      throw DefinitionError(window, 0, QStringLiteral("property \"%1\" has a value of type %2 that a definition cannot hold")
                                           .arg(key, QString::fromLatin1(value.typeName())));
    // Each property is written indented by two spaces as "Key: value", in the bag's entry order.
    out += QStringLiteral("  %1: %2\n").arg(key, text);
  }
}
}  // namespace

QString writeWindowDefinition(const WindowDefinition& definition) {
  // Writes the layout parseWindowDefinition reads: the header and window properties, then, for
  // each control, a blank line, its header with any index in parentheses, and its properties.
  QString out = QStringLiteral("window %1\n").arg(definition.name);
  writeBag(out, definition.name, definition.properties);
  for (const ControlDefinition& c : definition.controls) {
    out += u'\n';
    out += c.index < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index);
    out += QStringLiteral(" is %1 in %2\n").arg(c.kind, c.parent);
    writeBag(out, definition.name, c.properties);
  }
  return out;
}

}  // namespace forms
