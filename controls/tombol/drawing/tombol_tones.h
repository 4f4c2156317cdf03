#pragma once
// The working colours of the second button. Every colour the drawing uses is one of
// twelve tones, made from the colour scheme and the four colour properties.

#include "platform/gdi/color.h"

namespace tombol {

// The twelve tones, all plain colours 0x00BBGGRR.
struct TombolTones {
  gdi::ColorRef BackTone = 0;
  gdi::ColorRef BackOverTone = 0;
  gdi::ColorRef ForeTone = 0;
  gdi::ColorRef ForeOverTone = 0;
  gdi::ColorRef HighlightTone = 0;
  gdi::ColorRef LightTone = 0;
  gdi::ColorRef ShadowTone = 0;
  gdi::ColorRef DarkTone = 0;
  gdi::ColorRef HotBorderTone = 0;
  gdi::ColorRef HotFillTone = 0;
  gdi::ColorRef MaskTone = 0;
  gdi::ColorRef SoftTone = 0;
  friend bool operator==(const TombolTones&, const TombolTones&) = default;
};

// Colour schemes: 2 custom colours, 3 a fixed grey palette, 4 the parent window's
// colours; 1 and every other value follow the desktop colours.
inline constexpr int kSchemeSystem = 1;
inline constexpr int kSchemeCustom = 2;
inline constexpr int kSchemeFixed = 3;
inline constexpr int kSchemeParent = 4;

// Everything the tones are made from.
struct ToneSource {
  int colorScheme = kSchemeSystem;
  int buttonType = 2;  // type 3 lightens its soft tone with proportional blue
  bool softBevel = false;
  gdi::OleColor backColor = 0x8000000F;
  gdi::OleColor backOver = 0x8000000F;
  gdi::OleColor foreColor = 0x80000012;
  gdi::OleColor foreOver = 0x80000012;
  gdi::OleColor maskColor = 0x00C0C0C0;
  // Scheme 4: the background and text colours of the parent window's device context,
  // as the control reads them when it makes its tones.
  gdi::ColorRef parentBackColor = 0x00FFFFFF;
  gdi::ColorRef parentTextColor = 0x00000000;
};

// A colour property as a plain colour; 0 when it cannot be translated.
gdi::ColorRef translateTone(gdi::OleColor colour);

// Moves each channel of `colour` by `delta` (halved first when `softBevel`), clamped
// to 0..255 on the side it moves to. With `proportionalBlue` the blue channel moves
// by blue x delta / 192 instead, so that a light blue changes more than a dark one.
gdi::ColorRef offsetColour(gdi::ColorRef colour, int delta, bool proportionalBlue, bool softBevel);

// Lifts each channel towards white: level + (255 - level) x channel / 255.
gdi::ColorRef tintColour(gdi::ColorRef colour, int level);

// The tones of a colour scheme.
TombolTones computeTones(const ToneSource& source);

}  // namespace tombol
