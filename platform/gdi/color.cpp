/*
 * Turns OleColor values into plain ColorRefs: a plain colour passes unchanged, and a 0x800000NN
 * value looks up entry NN of a fixed 31-entry table. When neither applies, resolveColour picks the
 * caller's fallback.
 */
#include "platform/gdi/color.h"

#include <array>

namespace gdi {

namespace {

// The standard desktop colours, 0x00BBGGRR; kMissing marks indices the table lacks.
constexpr ColorRef kMissing = kInvalidColor;
constexpr std::array<ColorRef, 31> kSystemColors = {
    0x00C8D0D4, 0x00984E00, 0x00E35400, 0x00DF967A, 0x00FFFFFF, 0x00FFFFFF, 0x00000000, 0x00000000,
    0x00000000, 0x00FFFFFF, 0x00C8D0D4, 0x00C8D0D4, 0x00808080, 0x00C56A31, 0x00FFFFFF, 0x00D8E9EC,
    0x0099A8AC, 0x0099A8AC, 0x00000000, 0x00F8E4D8, 0x00FFFFFF, 0x00646F71, 0x00E2EFF1, 0x00000000,
    0x00E1FFFF, kMissing,   0x00800000, 0x00FF953D, 0x00EBB99D, 0x00C56A31, 0x00D8E9EC,
};

}  // namespace

std::optional<ColorRef> systemColor(int index) {
  // Only indices 0 through 30 are in range; a kMissing entry also gives nullopt.
  if (index < 0 || index >= int(kSystemColors.size())) return std::nullopt;
  ColorRef c = kSystemColors[std::size_t(index)];
  if (c == kMissing) return std::nullopt;
  return c;
}

std::optional<ColorRef> translateOleColor(OleColor color) {
  if ((color & 0xFF000000u) == 0) return color;
  // For example, 0x80000005 passes the mask and looks up index 5, while 0x80000105 fails the mask
  // and gives nullopt.
  if ((color & 0xFFFFFF00u) == 0x80000000u) return systemColor(int(color & 0xFFu));
  return std::nullopt;
}

ColorRef resolveColour(OleColor colour, Untranslatable whenUntranslatable) {
  if (const std::optional<ColorRef> c = translateOleColor(colour)) return *c;
  switch (whenUntranslatable) {
    case Untranslatable::Unchanged: return colour;
    case Untranslatable::AllBitsSet: return 0xFFFFFFFFu;
    case Untranslatable::Black: return 0;
  }
  // Reached only for an enumerator value other than the three listed.
  return colour;
}

}  // namespace gdi
