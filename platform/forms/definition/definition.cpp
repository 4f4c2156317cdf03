/*
 * Reads and writes the text form of a window definition: a "window <Name>" header with the
 * window's "Key: value" lines, then one "<Name> is <Kind> in <Parent>" header per control with
 * that control's properties. Lines and values are matched by small Scanner-based functions that
 * consume text left to right and succeed only when all of it fits. parseWindowDefinition throws
 * DefinitionError with the line number on the first problem, and parseValue turns value text into
 * typed QVariants. formatDefinitionValue and writeWindowDefinition write values back in forms
 * parseValue reads as the same type, and definedControlNames lists control names without checking
 * the rest.
 */
#include "platform/forms/definition/definition.h"
#include "platform/forms/definition/property_value.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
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

// The reader's patterns, matched by hand: a definition is read on every window's
// first load, the main menu's before the program's first frame, and compiling
// regular expressions for it would cost more than the reading itself. Spaces,
// digits and name characters are the ASCII ones.

bool isSpace(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(QChar c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool isNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool isNameChar(QChar c) { return isNameStart(c) || isDigit(c); }

// A cursor over one trimmed line or value.
class Scanner {
 public:
  // The view does not own its characters, so the text must outlive the Scanner.
  explicit Scanner(QStringView text) : text_(text) {}

  // pos_ only moves forward and never passes the end, so atEnd() after a match means the whole
  // text was used.
  bool atEnd() const { return pos_ == text_.size(); }
  qsizetype pos() const { return pos_; }
  QStringView rest() const { return text_.mid(pos_); }

  // Skips spaces; false when there were none.
  bool spaces() {
    const qsizetype from = pos_;
    while (!atEnd() && isSpace(text_[pos_])) ++pos_;
    return pos_ > from;
  }
  bool literal(QStringView word) {
    // The comparison is case-sensitive: "Window" does not match "window".
    if (!text_.mid(pos_).startsWith(word)) return false;
    pos_ += word.size();
    return true;
  }
  // A name: a letter or underscore, then letters, digits and underscores.
  bool name(QString& out) {
    // Example: on "Btn1(2)" it reads "Btn1" and stops at "(".
    if (atEnd() || !isNameStart(text_[pos_])) return false;
    const qsizetype from = pos_;
    while (!atEnd() && isNameChar(text_[pos_])) ++pos_;
    out = text_.mid(from, pos_ - from).toString();
    return true;
  }
  // Characters while `accept` holds for them; how many.
  template <typename Accept>
  qsizetype run(Accept accept) {
    const qsizetype from = pos_;
    while (!atEnd() && accept(text_[pos_])) ++pos_;
    return pos_ - from;
  }

 private:
  QStringView text_;
  qsizetype pos_ = 0;
};

// "window <Name>"
bool matchWindowHeader(QStringView line, QString& name) {
  Scanner s(line);
  // spaces() must find at least one space, so "windowMain" fails.
  return s.literal(u"window") && s.spaces() && s.name(name) && s.atEnd();
}

// "<Name>(<index>) is <Kind> in <Parent>"; the index, up to five digits, is optional.
struct ControlHeader {
  QString name, index, kind, parent;
};
bool matchControlHeader(QStringView line, ControlHeader& header) {
  Scanner s(line);
  if (!s.name(header.name)) return false;
  // Cleared first so a header without an index never keeps one from an earlier match.
  header.index.clear();
  if (s.literal(u"(")) {
    const qsizetype from = s.pos();
    const qsizetype digits = s.run(isDigit);
    // Example: Opt(123456) fails, having six digits.
    if (digits < 1 || digits > 5) return false;
    header.index = line.mid(from, digits).toString();
    if (!s.literal(u")")) return false;
  }
  // Spaces are required on both sides of "is" and "in". "Btn is Label in Main" matches, while "Btn
  // isLabel in Main" does not.
  return s.spaces() && s.literal(u"is") && s.spaces() && s.name(header.kind) && s.spaces() && s.literal(u"in") &&
         s.spaces() && s.name(header.parent) && s.atEnd();
}

// "<Key>: <value>", spaces allowed around the colon; `value` is the rest of the line.
bool matchPropertyLine(QStringView line, QString& key, QStringView& value) {
  Scanner s(line);
  if (!s.name(key)) return false;
  s.spaces();
  if (!s.literal(u":")) return false;
  s.spaces();
  // The value may be empty here; parseValue reports it as missing.
  value = s.rest();
  return true;
}

// -digits, up to 19 of them
bool isDecimal(QStringView text) {
  Scanner s(text);
  s.literal(u"-");
  const qsizetype digits = s.run(isDigit);
  // A lone "-" has no digits and fails. Nineteen digits can still overflow qlonglong, which
  // parseValue checks.
  return digits >= 1 && digits <= 19 && s.atEnd();
}

// 0x and up to 8 hex digits; `digits` gets the digits.
bool matchHex(QStringView text, QStringView& digits) {
  Scanner s(text);
  if (!(s.literal(u"0x") || s.literal(u"0X"))) return false;
  const qsizetype from = s.pos();
  const qsizetype count = s.run(isHexDigit);
  digits = text.mid(from, count);
  // digits is set even when the match fails; callers read it only on success.
  return count >= 1 && count <= 8 && s.atEnd();
}

// -digits, then optionally .digits, then optionally e, a sign and digits
bool isNumber(QStringView text) {
  Scanner s(text);
  s.literal(u"-");
  if (s.run(isDigit) == 0) return false;
  // A dot must be followed by digits, so "1." and "1.e3" fail while "1.5e+3" passes. A leading "+"
  // or "." is not accepted.
  if (s.literal(u".") && s.run(isDigit) == 0) return false;
  if (s.literal(u"e") || s.literal(u"E")) {
    if (!s.literal(u"-")) s.literal(u"+");
    if (s.run(isDigit) == 0) return false;
  }
  return s.atEnd();
}

// A lower-case word such as an enumeration's value: a-z, then a-z, 0-9, _ and -.
bool isWordChar(QChar c) { return (c >= u'a' && c <= u'z') || isDigit(c) || c == u'_' || c == u'-'; }
bool isWord(QStringView text) {
  // Example: "both" and "x-2" are words; "Both" and "2x" are not.
  return !text.isEmpty() && text[0] >= u'a' && text[0] <= u'z' && std::all_of(text.begin(), text.end(), isWordChar);
}

// "picture(<key>)", the key made of letters, digits and _ . / -
bool matchPicture(QStringView text, QString& key) {
  Scanner s(text);
  if (!s.literal(u"picture(")) return false;
  // Spaces are allowed inside the parentheses: "picture( a/b.png )" gives the key a/b.png.
  s.spaces();
  const qsizetype from = s.pos();
  const qsizetype count =
      s.run([](QChar c) { return isNameChar(c) || c == u'.' || c == u'/' || c == u'-'; });
  key = text.mid(from, count).toString();
  s.spaces();
  return s.literal(u")") && s.atEnd();
}

// "font(...)"; `inside` gets what is between the parentheses.
bool matchFont(QStringView text, QString& inside) {
  if (!text.startsWith(u"font(") || !text.endsWith(u')') || text.size() < 6) return false;
  // Example: font("Arial", 10) gives the inside "Arial", 10 with its quotes.
  inside = text.mid(5, text.size() - 6).toString();
  return true;
}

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
  // isNumber keeps the size to the format's own number forms, and the size must be above zero.
  // Example: font("Arial", 9.5, bold) gives face Arial, size 9.5 and bold.
  if (!ok || !isNumber(rest[0].trimmed()) || font.size <= 0) {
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
  if (QStringView digits; matchHex(text, digits)) {
    // At most 8 hex digits, so the value fits in 32 unsigned bits before integerValue narrows it.
    out = integerValue(qlonglong(digits.toULongLong(nullptr, 16)));
    return true;
  }
  if (isDecimal(text)) {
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
  // A whole number of 20 or more digits fails isDecimal and is read here as a double.
  if (isNumber(text)) {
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
  if (QString key; matchPicture(text, key)) {
    out = QVariant::fromValue(PictureKey{key});
    return true;
  }
  // The value must start with "font(" and end with ")"; what lies between is parsed by parseFont.
  if (QString inside; matchFont(text, inside)) return parseFont(inside, out, error);
  if (isWord(text)) {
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
  QSet<QString> collections;         // lower-case names of collections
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
      QString name;
      if (!matchWindowHeader(trimmed, name))
        fail(QStringLiteral("expected the window header \"window %1\"").arg(windowName));
      if (name.compare(windowName, Qt::CaseInsensitive) != 0)
        fail(QStringLiteral("the definition is for window \"%1\", not \"%2\"").arg(name, windowName));
      bag = &def.properties;
      linesOf = &def.propertyLines;
      continue;
    }
    QString key;
    QStringView valueText;
    if (matchPropertyLine(trimmed, key, valueText)) {
      // Keys are unique per section regardless of case, so BackColor and backcolor clash.
      if (linesOf->contains(key.toLower()))
        fail(QStringLiteral("property \"%1\" is given twice (first on line %2)").arg(key).arg(linesOf->value(key.toLower())));
      QVariant value;
      QString error;
      // The matcher has already skipped the spaces before the value; trimmed() drops those after
      // it.
      if (!parseValue(valueText.trimmed().toString(), value, error)) fail(QStringLiteral("%1: %2").arg(key, error));
      bag->set(key, value);
      linesOf->insert(key.toLower(), lineNo);
      continue;
    }
    // A control header never has a colon after its first name, so trying property lines first
    // cannot swallow one.
    if (ControlHeader header; matchControlHeader(trimmed, header)) {
      ControlDefinition c;
      c.name = header.name;
      // -1 marks a control that is not part of a collection.
      c.index = header.index.isEmpty() ? -1 : header.index.toInt();
      c.kind = header.kind;
      c.parent = header.parent;
      c.line = lineNo;
      // Indexes go through toInt, so Opt(01) and Opt(1) give the same id and count as the same
      // control.
      const QString id = (c.index < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index)).toLower();
      if (controlLines.contains(id))
        fail(QStringLiteral("control \"%1\" is defined twice (first on line %2)").arg(trimmed.section(u' ', 0, 0)).arg(controlLines.value(id)));
      if (c.name.compare(windowName, Qt::CaseInsensitive) == 0)
        fail(QStringLiteral("a control cannot have the window's name \"%1\"").arg(c.name));
      // A single control and a collection cannot share a name.
      const QString lowerName = c.name.toLower();
      // A single control clashes with a recorded collection, and an element clashes with a single
      // control, whose id is its bare lower-case name. Example: after Opt(0), a line "Opt is Label
      // in Main" fails.
      if (c.index < 0 ? collections.contains(lowerName) : controlLines.contains(lowerName))
        fail(QStringLiteral("\"%1\" is used both for a single control and for a collection").arg(c.name));
      // A parent must be defined above its child; forward references are rejected.
      if (!containers.contains(c.parent.toLower()))
        fail(QStringLiteral("parent \"%1\" of \"%2\" is not the window or a control defined above").arg(c.parent, c.name));
      controlLines.insert(id, lineNo);
      if (c.index < 0) containers.insert(lowerName, true);
      else collections.insert(lowerName);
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

QStringList definedControlNames(const QString& text) {
  QStringList names;
  // Each line is tried on its own, with no window header, property or parent checks. Names keep
  // their case, and each element of a collection adds its name again, so Opt(0) and Opt(1) give
  // Opt twice.
  for (const QStringView line : qTokenize(text, u'\n'))
    if (ControlHeader header; matchControlHeader(line.trimmed(), header)) names << header.name;
  return names;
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
