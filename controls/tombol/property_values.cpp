#include "controls/tombol/property_values.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>

#include "platform/forms/property_value.h"

namespace tombol {

namespace {

std::optional<std::int64_t> parseInteger(QString text) {
  text = text.trimmed();
  const bool negative = text.startsWith(u'-');
  if (negative) text.remove(0, 1);
  bool ok = false;
  const qulonglong magnitude = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                   ? text.mid(2).toULongLong(&ok, 16)
                                   : text.toULongLong(&ok, 10);
  if (!ok || magnitude > 0xFFFFFFFFull) return std::nullopt;
  return negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
}

}  // namespace

std::optional<std::int64_t> toInteger(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
  if (forms::isIntegerVariant(v)) {
    if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > 0xFFFFFFFFull) return std::nullopt;
    return v.typeId() == QMetaType::ULongLong ? std::int64_t(v.toULongLong()) : v.toLongLong();
  }
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > 4294967295.0) return std::nullopt;
    return std::int64_t(std::nearbyint(d));  // halves to the even neighbour
  }
  if (v.typeId() == QMetaType::QString) return parseInteger(v.toString());
  return std::nullopt;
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

std::optional<gdi::Picture> toPicture(const QVariant& v) {
  if (!v.isValid()) return gdi::Picture();
  if (v.typeId() == QMetaType::QString) {
    const QString path = v.toString();
    if (path.isEmpty()) return gdi::Picture();
    const QImage image(path);
    if (image.isNull()) return std::nullopt;
    return std::make_shared<const gdi::Surface>(gdi::Surface::fromImage(image));
  }
  if (v.canConvert<gdi::Picture>()) return v.value<gdi::Picture>();
  return std::nullopt;
}

std::optional<gdi::Font> toFont(const QVariant& v, const gdi::Font& base) {
  if (v.typeId() != QMetaType::QString) {
    if (v.canConvert<gdi::Font>()) return v.value<gdi::Font>();
    return std::nullopt;
  }
  const QStringList parts = v.toString().split(u',');
  gdi::Font f = base;
  f.name = parts[0].trimmed();
  if (f.name.isEmpty()) return std::nullopt;
  if (parts.size() > 1) {
    bool ok = false;
    const double size = parts[1].trimmed().toDouble(&ok);
    if (!ok || !(size > 0.0) || size > 1000.0) return std::nullopt;
    f.size = size;
  }
  if (parts.size() > 2) f.bold = parts[2].trimmed().compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0;
  return f;
}

}  // namespace tombol
