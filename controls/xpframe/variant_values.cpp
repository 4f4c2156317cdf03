/*
 * Variants are turned into range-checked integers, colours and shared font objects. Every number,
 * whatever its source type, passes through variantToInteger, and the narrower converters then
 * refuse any result outside their target type.
 */
#include "controls/xpframe/variant_values.h"

#include <cmath>
#include <limits>


namespace xpframe {

namespace {

template <typename T>
std::optional<T> inRange(std::optional<std::int64_t> v) {
  if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return std::nullopt;
  return T(*v);
}

// The 9e18 bound keeps the rounded value inside the int64 range.
std::optional<std::int64_t> fromDouble(double d) {
  if (!std::isfinite(d) || std::fabs(d) > 9.0e18) return std::nullopt;
  return std::int64_t(std::nearbyint(d));  // halves to even, as every rounding here
}

}  // namespace

std::optional<std::int64_t> variantToInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? -1 : 0;
    case QMetaType::Double:
    case QMetaType::Float:
      return fromDouble(value.toDouble());
    case QMetaType::QString: {
      const QString text = value.toString().trimmed();
      bool ok = false;
      // Base 0 follows the C conventions, so a leading 0 reads as octal: "010" gives 8. Text that
      // is not a whole number is then tried as a double, so "2.5" gives 2.
      const qlonglong whole = text.toLongLong(&ok, 0);
      if (ok) return whole;
      const double d = text.toDouble(&ok);
      return ok ? fromDouble(d) : std::nullopt;
    }
    default: {
      bool ok = false;
      const qlonglong whole = value.toLongLong(&ok);
      if (ok) return whole;
      return std::nullopt;
    }
  }
}

std::optional<std::int16_t> variantToInt16(const QVariant& value) {
  return inRange<std::int16_t>(variantToInteger(value));
}

std::optional<std::int32_t> variantToInt32(const QVariant& value) {
  return inRange<std::int32_t>(variantToInteger(value));
}

std::optional<gdi::OleColor> variantToOleColor(const QVariant& value) {
  const auto v = variantToInteger(value);
  // The range runs from the int32 minimum to the uint32 maximum. A negative value keeps its bits,
  // so -1 gives 0xFFFFFFFF.
  if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return gdi::OleColor(std::uint32_t(*v));
}

std::optional<FontObject> variantToFont(const QVariant& value) {
  // Only a variant that really holds a FontObject is shared. A gdi::Font is copied into a new
  // object, and text is refused.
  if (value.canConvert<FontObject>() && value.metaType() == QMetaType::fromType<FontObject>())
    return value.value<FontObject>();
  if (value.metaType() == QMetaType::fromType<gdi::Font>())
    return std::make_shared<gdi::Font>(value.value<gdi::Font>());
  return std::nullopt;
}

}  // namespace xpframe
