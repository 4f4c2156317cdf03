/*
 * Converts loosely typed QVariant values from definitions and property bags into the types
 * properties expect. convertPropertyValue checks an incoming value against a table row's ValueType
 * and returns error text for the caller to prefix with the property name. matchDefault instead
 * brings a stored bag value to the type of the default a control reads it with. Both build on the
 * toInteger family of helpers, which return nullopt rather than guess when a value cannot be
 * represented.
 */
#include "platform/forms/definition/property_value.h"

#include <QImage>
#include <QStringList>

#include <cmath>

#include "platform/forms/definition/definition_value.h"
#include "platform/gdi/surface.h"

namespace forms {

namespace {

// Doubles hold every integer up to 2^53 exactly; beyond that a fraction means nothing.
constexpr double kLargestWholeDouble = 9007199254740992.0;

std::optional<std::int64_t> fromDouble(double d) {
  if (!std::isfinite(d) || std::fabs(d) > kLargestWholeDouble) return std::nullopt;
  return std::int64_t(std::nearbyint(d));  // the default rounding mode: halves to even
}

// "-12", "0x8000000F", "-0x10", "2.5". A leading 0 is a decimal digit, not octal.
std::optional<std::int64_t> parseInteger(const QString& input) {
  QString text = input.trimmed();
  // The sign is taken off before the hex check, so "-0x10" reads as magnitude 16 and comes back as
  // -16.
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text.remove(0, 1);
  bool ok = false;
  qulonglong magnitude = 0;
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    magnitude = text.mid(2).toULongLong(&ok, 16);
  } else {
    magnitude = text.toULongLong(&ok, 10);
    // A failed decimal read is retried as a double: "2.5" becomes 2 through fromDouble, and the
    // sign removed above is put back afterwards.
    if (!ok) {
      const double d = text.toDouble(&ok);
      if (!ok) return std::nullopt;
      const auto whole = fromDouble(d);
      if (!whole) return std::nullopt;
      return negative ? -*whole : *whole;
    }
  }
  // Capping the magnitude at the int64 maximum keeps the negation below from overflowing, so
  // "-0x8000000000000000" is rejected rather than wrapped.
  if (!ok || magnitude > qulonglong(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  const std::int64_t v = std::int64_t(magnitude);
  return negative ? -v : v;
}

// The phrase that follows "needs" in convertPropertyValue's generic error message.
QString typeWord(ValueType t) {
  switch (t) {
    case ValueType::Integer: return QStringLiteral("an integer");
    case ValueType::Number: return QStringLiteral("a number");
    case ValueType::Boolean: return QStringLiteral("true or false");
    case ValueType::Text: return QStringLiteral("a text in double quotes");
    case ValueType::Color: return QStringLiteral("a colour (an integer such as 0x00BBGGRR)");
    case ValueType::Font: return QStringLiteral("a font(...)");
    case ValueType::Picture: return QStringLiteral("a picture(...)");
    case ValueType::Enum: return QStringLiteral("one of the words");
  }
  return {};
}

// What kind of value a definition or bag value is, for matching it with a default.
enum class ValueClass { Integer, Number, Boolean, Text, Font, Picture, Other };

// Tests for an integer first, so every integer width from SChar to ULongLong falls into the one
// Integer class.
ValueClass classOf(const QVariant& v) {
  if (isIntegerVariant(v)) return ValueClass::Integer;
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return ValueClass::Number;
    case QMetaType::Bool: return ValueClass::Boolean;
    case QMetaType::QString: return ValueClass::Text;
    default: break;
  }
  if (v.metaType() == QMetaType::fromType<gdi::Font>()) return ValueClass::Font;
  if (v.metaType() == QMetaType::fromType<gdi::Picture>()) return ValueClass::Picture;
  return ValueClass::Other;
}

QString describe(const QVariant& v) {
  switch (classOf(v)) {
    case ValueClass::Integer: return QStringLiteral("an integer");
    case ValueClass::Number: return QStringLiteral("a number");
    case ValueClass::Boolean: return QStringLiteral("true or false");
    case ValueClass::Text: return QStringLiteral("a text");
    case ValueClass::Font: return QStringLiteral("a font");
    case ValueClass::Picture: return QStringLiteral("a picture");
    case ValueClass::Other: break;
  }
  if (v.metaType() == QMetaType::fromType<EnumWord>()) return QStringLiteral("the word \"%1\"").arg(v.value<EnumWord>().word);
  return QStringLiteral("a value of type %1").arg(QString::fromLatin1(v.typeName()));
}

// A picture may arrive as a PictureKey from a definition, as a QImage or as a gdi::Picture; all
// three pass a Picture property unchanged.
bool isPicture(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<PictureKey>() || v.metaType() == QMetaType::fromType<QImage>() ||
         v.metaType() == QMetaType::fromType<gdi::Picture>();
}

}  // namespace

bool isIntegerVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return true;
    default:
      return false;
  }
}

std::optional<std::int64_t> toInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      // true becomes -1 and false 0, so toBoolean(toInteger(true)) still gives true.
      return value.toBool() ? -1 : 0;
    case QMetaType::Double:
    case QMetaType::Float:
      return fromDouble(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return parseInteger(value.toString());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
      // Unsigned 64-bit values above the int64 maximum have no int64 form and are refused rather
      // than turned negative.
      if (value.toULongLong() > qulonglong(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
      return std::int64_t(value.toULongLong());
    default:
      if (!isIntegerVariant(value)) return std::nullopt;
      return value.toLongLong();
  }
}

std::optional<gdi::OleColor> toOleColor(const QVariant& value) {
  const std::optional<std::int64_t> v = toInteger(value);
  // The range runs from the int32 minimum to the uint32 maximum, so -1 is kept as the bit pattern
  // 0xFFFFFFFF and 0x8000000F passes unchanged.
  if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return gdi::OleColor(std::uint32_t(*v));
}

std::optional<bool> toBoolean(const QVariant& value) {
  // "true" and "false" in any case are tried first; any other text goes through parseInteger, so
  // "0" is false, "7" is true and "yes" fails.
  if (value.typeId() == QMetaType::QString) {
    const QString s = value.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  }
  const std::optional<std::int64_t> i = toInteger(value);
  if (!i) return std::nullopt;
  return *i != 0;
}

std::optional<QString> toText(const QVariant& value) {
  if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
  return value.toString();
}

std::optional<gdi::Font> toFont(const QVariant& value, const gdi::Font& base) {
  if (value.metaType() == QMetaType::fromType<gdi::Font>()) return value.value<gdi::Font>();
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  // "Tahoma, 8.25, bold" splits into name, size and style; parts that are left out keep base's
  // values, and a third part other than "bold" clears bold.
  const QStringList parts = value.toString().split(u',');
  gdi::Font f = base;
  f.name = parts[0].trimmed();
  if (f.name.isEmpty()) return std::nullopt;
  if (parts.size() > 1) {
    bool ok = false;
    const double size = parts[1].trimmed().toDouble(&ok);
    // The negated comparison also rejects a NaN size, which fails every comparison.
    if (!ok || !(size > 0.0) || size > 1000.0) return std::nullopt;
    f.size = size;
  }
  if (parts.size() > 2) f.bold = parts[2].trimmed().compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
  return f;
}

// Checks the shape only. Integer and Color accept nothing but integer variants, so a text "12" for
// Width breaks to the final message, giving "needs an integer, not a text".
QString convertPropertyValue(ValueType type, const std::vector<const char*>& words, const QVariant& in, QVariant& out) {
  switch (type) {
    case ValueType::Integer:
      if (isIntegerVariant(in)) {
        if (const auto v = toInt32(in)) {
          out = int(*v);
          return {};
        }
        return QStringLiteral("%1 is out of range").arg(in.toString());
      }
      break;
    case ValueType::Color:
      if (isIntegerVariant(in)) {
        if (const auto v = toOleColor(in)) {
          out = uint(*v);
          return {};
        }
        return QStringLiteral("%1 is out of range").arg(in.toString());
      }
      break;
    case ValueType::Number:
      // An integer is also accepted for a Number and stored as a double, so 8 becomes 8.0.
      if (isIntegerVariant(in) || classOf(in) == ValueClass::Number) {
        out = in.toDouble();
        return {};
      }
      break;
    case ValueType::Boolean:
      if (classOf(in) == ValueClass::Boolean) {
        out = in;
        return {};
      }
      break;
    case ValueType::Text:
      if (classOf(in) == ValueClass::Text) {
        out = in;
        return {};
      }
      break;
    case ValueType::Font:
      if (classOf(in) == ValueClass::Font) {
        out = in;
        return {};
      }
      break;
    case ValueType::Picture:
      if (isPicture(in)) {
        out = in;
        return {};
      }
      break;
    case ValueType::Enum: {
      QStringList names;
      for (const char* w : words) names << QString::fromLatin1(w);
      // A word must match one of the words exactly, case included. With words {"transparent",
      // "opaque"}, EnumWord "opaque" gives 1, and the integer 2 falls through to the message
      // listing both words.
      if (in.metaType() == QMetaType::fromType<EnumWord>()) {
        const qsizetype i = names.indexOf(in.value<EnumWord>().word);
        if (i >= 0) {
          out = int(i);
          return {};
        }
      } else if (isIntegerVariant(in)) {
        const auto i = toInt32(in);
        if (i && *i >= 0 && *i < int(names.size())) {
          out = *i;
          return {};
        }
      }
      return QStringLiteral("needs one of the words %1").arg(names.join(QStringLiteral(", ")));
    }
  }
  return QStringLiteral("needs %1, not %2").arg(typeWord(type), describe(in));
}

// out starts as the stored value and is left that way on every error return, as well as when the
// default is invalid.
QString matchDefault(const QVariant& stored, const QVariant& def, QVariant& out) {
  out = stored;
  if (!def.isValid()) return {};
  const ValueClass want = classOf(def), have = classOf(stored);
  if (want == ValueClass::Integer && have == ValueClass::Integer) {
    // The bits of a 32- or 16-bit value, given either signed or unsigned.
    const std::optional<std::int64_t> v = toInteger(stored);
    // Bits are taken in either signedness: with an Int default, a stored 0xFFFFFFFF gives -1, and
    // with a UInt default a stored -1 gives 0xFFFFFFFF. A value outside -2^31 to 2^32-1 reaches
    // the range error.
    const bool fits32 = v && *v >= -0x80000000LL && *v <= 0xFFFFFFFFLL;
    const bool fits16 = v && *v >= -0x8000LL && *v <= 0xFFFFLL;
    switch (def.typeId()) {
      case QMetaType::Int: if (!fits32) break; out = int(quint32(*v)); return {};
      case QMetaType::UInt: if (!fits32) break; out = uint(quint32(*v)); return {};
      case QMetaType::Short: if (!fits16) break; out = QVariant::fromValue(short(quint16(*v))); return {};
      case QMetaType::UShort: if (!fits16) break; out = QVariant::fromValue(ushort(quint16(*v))); return {};
      // Integer defaults of other widths are converted by QVariant::convert with no range check.
      default: out = stored; out.convert(def.metaType()); return {};
    }
    return QStringLiteral("%1 is out of range").arg(stored.toString());
  }
  if (want == ValueClass::Number && (have == ValueClass::Integer || have == ValueClass::Number)) {
    out = stored;
    out.convert(def.metaType());
    return {};
  }
  // Values of the Other class, such as EnumWord or PictureKey, need exactly the default's type.
  // The other classes only need to match, so out keeps the stored value.
  if (want == ValueClass::Other ? stored.metaType() == def.metaType() : want == have) return {};
  return QStringLiteral("needs %1, not %2").arg(describe(def), describe(stored));
}

}  // namespace forms
