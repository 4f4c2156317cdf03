/*
 * Builds the twelve tones from a ToneSource. Each colour scheme fills the base and fore colours
 * from one of four places: the colour properties, fixed values, the parent's colours or the
 * desktop colours. The custom and parent schemes derive the shades by offsetting BackTone. After
 * the switch, MaskTone and SoftTone are set the same way for every scheme. offsetColour and
 * tintColour hold the channel arithmetic the tones are made with.
 */
#include "controls/tombol/drawing/tombol_tones.h"

#include <algorithm>

namespace tombol {

namespace {

// Desktop colour indices the tones read.
constexpr int kColorHighlight = 13;
constexpr int kColorBtnFace = 15;
constexpr int kColorBtnShadow = 16;
constexpr int kColorBtnText = 18;
constexpr int kColorBtnHighlight = 20;
constexpr int kColorDarkShadow = 21;
constexpr int kColorLight = 22;

// A desktop index that yields no colour gives black (0) rather than failing.
gdi::ColorRef sysColour(int index) { return gdi::systemColor(index).value_or(0); }

// The derived shades never use proportional blue; only SoftTone for type 3 does.
gdi::ColorRef offset(gdi::ColorRef c, int delta, const ToneSource& s) {
  return offsetColour(c, delta, false, s.softBevel);
}

}  // namespace

gdi::ColorRef translateTone(gdi::OleColor colour) { return gdi::translateOleColor(colour).value_or(0); }

gdi::ColorRef offsetColour(gdi::ColorRef colour, int delta, bool proportionalBlue, bool softBevel) {
  // Halving truncates toward zero: -64 becomes -32 and -5 becomes -2.
  if (softBevel) delta /= 2;  // C++ division truncates toward zero
  int red = gdi::redOf(colour);
  int green = gdi::greenOf(colour);
  int blue = gdi::blueOf(colour);
  // Proportional blue example: blue 192 with delta 48 gives 192 + 48 = 240, blue 96 gives 96 + 24
  // = 120. Red and green still move by the plain delta.
  blue = proportionalBlue ? blue + (blue * delta) / 192 : blue + delta;
  green += delta;
  red += delta;
  // Each channel is clamped only on the side it moved to. For example, red 230 + 47 = 277 becomes
  // 255, and a negative delta clamps at 0.
  if (delta > 0) {
    red = std::min(red, 255);
    green = std::min(green, 255);
    blue = std::min(blue, 255);
  } else if (delta < 0) {
    red = std::max(red, 0);
    green = std::max(green, 0);
    blue = std::max(blue, 0);
  }
  return gdi::rgb(red, green, blue);
}

gdi::ColorRef tintColour(gdi::ColorRef colour, int level) {
  // Example at level 176: channel 0 gives 176, 255 gives 255, and 128 gives 176 + 79 x 128 / 255 =
  // 176 + 39 = 215.
  auto lift = [level](int x) { return std::min(level + ((255 - level) * x) / 255, 255); };
  return gdi::rgb(lift(gdi::redOf(colour)), lift(gdi::greenOf(colour)), lift(gdi::blueOf(colour)));
}

TombolTones computeTones(const ToneSource& s) {
  TombolTones t;
  switch (s.colorScheme) {
    case kSchemeCustom:
      // Custom: the shades are offsets of BackTone, each halved under soft bevel, and HotFillTone
      // is BackTone itself.
      t.BackTone = translateTone(s.backColor);
      t.BackOverTone = translateTone(s.backOver);
      t.ForeTone = translateTone(s.foreColor);
      t.ForeOverTone = translateTone(s.foreOver);
      t.ShadowTone = offset(t.BackTone, -64, s);
      t.LightTone = offset(t.BackTone, 31, s);
      t.HighlightTone = offset(t.BackTone, 47, s);
      t.DarkTone = offset(t.BackTone, -192, s);
      t.HotBorderTone = offset(t.BackTone, -128, s);
      t.HotFillTone = t.BackTone;
      break;
    case kSchemeFixed:
      t.BackTone = 0x00C0C0C0;
      t.BackOverTone = 0x00C0C0C0;
      t.ForeTone = 0;
      t.ForeOverTone = 0;
      t.ShadowTone = 0x00808080;
      t.LightTone = 0x00DFDFDF;
      t.HighlightTone = 0x00FFFFFF;
      t.DarkTone = 0;
      t.HotBorderTone = 0x00800000;
      t.HotFillTone = 0x00D1ADAD;
      break;
    // Parent: the DC colours are already plain, so they need no translation, and the hover tones
    // equal the plain ones.
    case kSchemeParent:
      t.BackTone = s.parentBackColor;
      t.BackOverTone = t.BackTone;
      t.ForeTone = s.parentTextColor;
      t.ForeOverTone = t.ForeTone;
      t.ShadowTone = offset(t.BackTone, -64, s);
      t.LightTone = offset(t.BackTone, 31, s);
      t.HighlightTone = offset(t.BackTone, 47, s);
      t.DarkTone = offset(t.BackTone, -192, s);
      t.HotBorderTone = sysColour(kColorHighlight);
      t.HotFillTone = tintColour(sysColour(kColorHighlight), 176);
      break;
    // Scheme 1 and every unknown scheme value land here.
    default:
      t.BackTone = sysColour(kColorBtnFace);
      t.BackOverTone = t.BackTone;
      t.ForeTone = sysColour(kColorBtnText);
      t.ForeOverTone = t.ForeTone;
      t.ShadowTone = sysColour(kColorBtnShadow);
      t.LightTone = sysColour(kColorLight);
      t.HighlightTone = sysColour(kColorBtnHighlight);
      t.DarkTone = sysColour(kColorDarkShadow);
      t.HotBorderTone = sysColour(kColorHighlight);
      t.HotFillTone = tintColour(sysColour(kColorHighlight), 176);
      break;
  }
  t.MaskTone = translateTone(s.maskColor);
  // SoftTone is BackTone lifted by 48 (24 under soft bevel), with proportional blue for type 3
  // only.
  t.SoftTone = offsetColour(t.BackTone, 48, s.buttonType == 3, s.softBevel);
  return t;
}

}  // namespace tombol
