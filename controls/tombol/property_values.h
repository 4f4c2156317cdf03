#pragma once
// Turning property values that arrive as QVariants (a property bag, a window
// definition, a tool's command line) into the button's types. Integers may come in
// any integer type, as booleans (-1 and 0), or as decimal or 0x-hex text.

#include <QVariant>

#include <cstdint>
#include <optional>

#include "platform/gdi/font.h"
#include "platform/gdi/surface.h"

namespace tombol {

std::optional<std::int64_t> toInteger(const QVariant& v);
// The low 32 bits of an integer, so that 0x8000000F and -2147483633 name one colour.
std::optional<std::uint32_t> toBits32(const QVariant& v);
std::optional<bool> toBoolean(const QVariant& v);
// A picture object, or (from tools) the name of an image file; an empty name or an
// empty value is no picture. nullopt when the value is neither.
std::optional<gdi::Picture> toPicture(const QVariant& v);
// A font object, or text "Face[,size[,bold]]" whose missing parts come from `base`.
std::optional<gdi::Font> toFont(const QVariant& v, const gdi::Font& base);

// Colours are stored as 32-bit integers: int for plain colours, uint for desktop
// colours (0x80000000 and up), as the host's property bag holds them.
inline QVariant storedColour(std::uint32_t c) { return c < 0x80000000u ? QVariant(int(c)) : QVariant(uint(c)); }

}  // namespace tombol
