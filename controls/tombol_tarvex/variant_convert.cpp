/*
 * Property values arrive as QVariants and are turned into integers, 32-bit colour bits, booleans
 * and fonts. Every converter returns nullopt instead of guessing, and toBits32 and toBoolean both
 * go through toInteger, so they accept the same inputs it does.
 */
#include "controls/tombol_tarvex/variant_convert.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace tombol_tarvex {

namespace {

// The sign is taken off first and the rest is read as hex or decimal, so "-0x10" gives -16.
// Magnitudes up to 0xFFFFFFFF are accepted, so "0x8000000F" gives 2147483663.
std::optional<std::int64_t> parseInteger(QString text) {
  text = text.trimmed();
  bool negative = false;
  if (text.startsWith(u'-')) {
    negative = true;
    text.remove(0, 1);
  }
  bool ok = false;
  qulonglong magnitude = 0;
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
    magnitude = text.mid(2).toULongLong(&ok, 16);
  else
    magnitude = text.toULongLong(&ok, 10);
  if (!ok || magnitude > 0xFFFFFFFFull) return std::nullopt;
  const std::int64_t v = std::int64_t(magnitude);
  return negative ? -v : v;
}

}  // namespace

std::optional<std::int64_t> toInteger(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
      // True becomes -1 and false becomes 0.
      return v.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
      return v.toLongLong();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
      return std::int64_t(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = v.toDouble();
      // Values that are not finite, or whose size is above 9e15, are refused. The rest are rounded
      // with halves going away from zero, so 2.5 gives 3 and -2.5 gives -3.
      if (!std::isfinite(d) || std::fabs(d) > 9.0e15) return std::nullopt;
      return std::int64_t(std::llround(d));
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return parseInteger(v.toString());
    default:
      return std::nullopt;
  }
}

// Masking after the 64-bit cast keeps the two's-complement bits of a negative value.
std::optional<std::uint32_t> toBits32(const QVariant& v) {
  const auto i = toInteger(v);
  if (!i) return std::nullopt;
  return std::uint32_t(std::uint64_t(*i) & 0xFFFFFFFFull);
}

std::optional<bool> toBoolean(const QVariant& v) {
  // Only a string can spell true or false. "1" gives true and "0" gives false, while text such as
  // "yes" fails in parseInteger.
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  }
  const auto i = toInteger(v);
  if (!i) return std::nullopt;
  return *i != 0;
}

std::optional<gdi::Font> toFont(const QVariant& v, const gdi::Font& base) {
  if (v.typeId() != QMetaType::QString) {
    if (v.canConvert<gdi::Font>()) return v.value<gdi::Font>();
    return std::nullopt;
  }
  // split always returns at least one part, so parts[0] exists even for empty text.
  const QStringList parts = v.toString().split(u',');
  gdi::Font f = base;
  f.name = parts[0].trimmed();
  if (f.name.isEmpty()) return std::nullopt;
  if (parts.size() > 1) {
    bool ok = false;
    const double size = parts[1].trimmed().toDouble(&ok);
    // The check !(size > 0.0) also refuses NaN. For example, "Arial,0" fails.
    if (!ok || !(size > 0.0) || size > 1000.0) return std::nullopt;
    f.size = size;
  }
  // Any third part other than "bold" clears bold, even when base is bold.
  if (parts.size() > 2) f.bold = parts[2].trimmed().compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
  return f;
}

}  // namespace tombol_tarvex
