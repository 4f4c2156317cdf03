#pragma once
// Turns a colour property into the plain colour the drawing calls take.

#include "platform/gdi/color.h"

namespace xpframe {

// The frame draws a colour that cannot be translated as all bits set: its three low
// bytes read as white in a gradient, and a brush receives it unchanged.
inline constexpr gdi::ColorRef kUntranslatableColour = 0xFFFFFFFFu;

inline gdi::ColorRef translateColour(gdi::OleColor colour) {
  return gdi::translateOleColor(colour).value_or(kUntranslatableColour);
}

}  // namespace xpframe
