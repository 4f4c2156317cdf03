#pragma once
// The button's own value conversions, beside the runtime's shared ones
// (platform/forms/property_value.h): pictures, which tools may give as a file name,
// and how colours are stored in a property bag.

#include <QVariant>

#include <cstdint>
#include <optional>

#include "platform/gdi/surface.h"

namespace tombol {

// A picture object, or (from tools) the name of an image file; an empty name or an
// empty value is no picture. nullopt when the value is neither.
std::optional<gdi::Picture> toPicture(const QVariant& v);

// Colours are stored as 32-bit integers: int for plain colours, uint for desktop
// colours (0x80000000 and up), as the host's property bag holds them.
inline QVariant storedColour(std::uint32_t c) { return c < 0x80000000u ? QVariant(int(c)) : QVariant(uint(c)); }

}  // namespace tombol
