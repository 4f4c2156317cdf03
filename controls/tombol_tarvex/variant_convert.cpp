#include "controls/tombol_tarvex/variant_convert.h"

#include <QString>

#include <cmath>

namespace tombol_tarvex {

namespace {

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

std::optional<std::uint32_t> toBits32(const QVariant& v) {
  const auto i = toInteger(v);
  if (!i) return std::nullopt;
  return std::uint32_t(std::uint64_t(*i) & 0xFFFFFFFFull);
}

std::optional<bool> toBoolean(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  }
  const auto i = toInteger(v);
  if (!i) return std::nullopt;
  return *i != 0;
}

}  // namespace tombol_tarvex
