#pragma once
// Reading property values out of variants: numbers of any width, numeric text
// (decimal, or hexadecimal with 0x), and booleans as -1 / 0. Values that do not fit
// the property's type are refused (nullopt), never wrapped.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

#include "controls/xpframe/xp_frame.h"
#include "platform/gdi/color.h"

namespace xpframe {

std::optional<std::int64_t> variantToInteger(const QVariant& value);
std::optional<std::int16_t> variantToInt16(const QVariant& value);
std::optional<std::int32_t> variantToInt32(const QVariant& value);
// A colour may be given as its unsigned value (0x80000012) or as the signed 32-bit
// integer with the same bits (-2147483630).
std::optional<gdi::OleColor> variantToOleColor(const QVariant& value);
// A font object: the shared object itself, or a font description (copied into a new object).
std::optional<FontObject> variantToFont(const QVariant& value);

}  // namespace xpframe
