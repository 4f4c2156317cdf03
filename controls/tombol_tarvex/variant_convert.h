#pragma once
// Turning property values that arrive as QVariants (from a property bag, a window
// definition or a command line) into the control's types. Strings may hold decimal
// or 0x-hex numbers and True/False.

#include <QVariant>

#include <cstdint>
#include <optional>

#include "platform/gdi/font.h"

namespace tombol_tarvex {

std::optional<std::int64_t> toInteger(const QVariant& v);
// The low 32 bits of an integer, so that 0x8000000F and -2147483633 give one colour.
std::optional<std::uint32_t> toBits32(const QVariant& v);
std::optional<bool> toBoolean(const QVariant& v);
// A font object, or text "Face[,size[,bold]]" whose missing parts come from `base`.
std::optional<gdi::Font> toFont(const QVariant& v, const gdi::Font& base);

}  // namespace tombol_tarvex
