#pragma once
// Colours as the drawing layer sees them.
//
// ColorRef is a plain colour 0x00BBGGRR (red in the low byte). OleColor is what a
// control property holds: a plain colour below 0x80000000, or 0x800000NN naming the
// desktop colour of index NN. Pixels of a Surface are stored as 0x00RRGGBB (the byte
// order of a 32-bit device-independent bitmap: blue, green, red, unused).

#include <cstdint>
#include <optional>

namespace gdi {

using ColorRef = std::uint32_t;
using OleColor = std::uint32_t;

// What GetPixel answers for a point outside the surface; equals no real colour.
inline constexpr ColorRef kInvalidColor = 0xFFFFFFFFu;

constexpr ColorRef rgb(int r, int g, int b) {
  return ColorRef(r & 0xFF) | (ColorRef(g & 0xFF) << 8) | (ColorRef(b & 0xFF) << 16);
}
constexpr int redOf(ColorRef c) { return int(c & 0xFF); }
constexpr int greenOf(ColorRef c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(ColorRef c) { return int((c >> 16) & 0xFF); }

// Pixel <-> ColorRef (the buffer keeps 0x00RRGGBB).
constexpr std::uint32_t toPixel(ColorRef c) {
  return (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8) | std::uint32_t(blueOf(c));
}
constexpr ColorRef fromPixel(std::uint32_t p) {
  return rgb(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

// The fixed desktop colour table; nullopt for an index the table does not know.
std::optional<ColorRef> systemColor(int index);

// Resolves an OleColor to a plain colour, as the platform's colour translation does
// without a palette: plain colours pass unchanged (the high byte must be 0), system
// colours go through systemColor(). nullopt when the translation fails.
std::optional<ColorRef> translateOleColor(OleColor color);

// What a colour that cannot be translated is drawn as. Each control has its own rule:
// the skinned button and the control surface use the value unchanged, the header frame
// all bits set (its low bytes read as white in a gradient), the standard controls black.
enum class Untranslatable { Unchanged, AllBitsSet, Black };

// The plain colour to draw a property's colour with.
ColorRef resolveColour(OleColor colour, Untranslatable whenUntranslatable);

}  // namespace gdi
