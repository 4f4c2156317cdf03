/*
 * Overwrites a button's colour properties from fixed tables when its style or theme is set.
 * applyStylePreset sets the rest, hover and pressed back colours for the style, and for Etched and
 * Flat it also switches the colour scheme unless it is Transparent. applyThemePreset sets the back
 * colours and all three border colours from one of eight themes.
 */
#include "controls/tombol_tarvex/style_presets.h"

#include <array>

namespace tombol_tarvex {

namespace {

struct BackColours {
  gdi::OleColor rest;
  gdi::OleColor hover;
  gdi::OleColor pressed;
};

// The BackColours fields go in the order rest, hover, pressed. The brace lists in the theme table
// and in the switch below depend on that order.
void setBackColours(ButtonProperties& props, const BackColours& c) {
  props.backColor = c.rest;
  props.backColorHover = c.hover;
  props.backColorPressed = c.pressed;
}

struct Theme {
  BackColours back;
  gdi::OleColor border;
};

// Themes 1 to 8.
constexpr std::array<Theme, 8> kThemes = {{
    {{0x00F1B39A, 0x00FDF7F4, 0x00FAE6DD}, 0x00F1B39A},
    {{0x003DB4A2, 0x00DFF4F2, 0x00B8E7E0}, 0x003DB4A2},
    {{0x00B5A09D, 0x00F7F5F4, 0x00ECE7E6}, 0x00B5A09D},
    {{0x00ABC2C2, 0x00F2F8F8, 0x00E6EDEE}, 0x00ABC2C2},
    {{0x0002C5F5, 0x00E2F9FF, 0x00AFEFFE}, 0x0002C5F5},
    {{0x0026368B, 0x004763FF, 0x00425CEE}, 0x000000FF},
    {{0x00578B2E, 0x009FFF54, 0x0080CD43}, 0x0000FF00},
    {{0x008B4027, 0x00FF7648, 0x00CD5F3A}, 0x00FF0000},
}};

}  // namespace

void applyStylePreset(ButtonProperties& props, ButtonStyle style) {
  // This is read once on entry, so the Etched and Flat cases test the scheme as it stood before
  // this call.
  const bool transparent = props.buttonStyleColors == ButtonStyleColors::Transparent;
  switch (style) {
    case ButtonStyle::Bevel:
    case ButtonStyle::LightEdge:
    case ButtonStyle::HoverEdge:
      // These three styles use the button face colour in every state, so hover and press change no
      // background.
      setBackColours(props, {kButtonFace, kButtonFace, kButtonFace});
      break;
    case ButtonStyle::Etched:
      setBackColours(props, {kButtonFace, kButtonFace, 0x00999999});
      // A transparent button stays transparent; every other scheme becomes solid.
      if (!transparent) props.buttonStyleColors = ButtonStyleColors::Solid;
      break;
    case ButtonStyle::Shaded:
      setBackColours(props, {kButtonFace, 0x00B6A59F, 0x00AF8C80});
      break;
    case ButtonStyle::Flat:
      setBackColours(props, {0x00D2DEDD, 0x00FFFFFF, 0x00FFFFFF});
      // Flat moves every scheme except Transparent to TopToBottom.
      if (!transparent) props.buttonStyleColors = ButtonStyleColors::TopToBottom;
      break;
    case ButtonStyle::Ringed:
      setBackColours(props, {0x00D8D8D8, 0x00F7DBA5, 0x00EFCE92});
      break;
    case ButtonStyle::Tinted:
      setBackColours(props, {0x80000001, 0x80000001, 0x80000001});  // COLOR_BACKGROUND
      break;
    default:  // None and values without a name keep the colours
      break;
  }
}

void applyThemePreset(ButtonProperties& props, std::int32_t theme) {
  // Theme numbers start at 1. For example, theme 1 reads kThemes[0] and theme 8 reads kThemes[7].
  // A value of 0, a negative value or 9 and above returns before any property is touched.
  if (theme < 1 || theme > std::int32_t(kThemes.size())) return;
  const Theme& t = kThemes[std::size_t(theme - 1)];
  setBackColours(props, t.back);
  // One border colour fills all three border states, so under a theme only the back colour follows
  // hover and press.
  props.borderColor = t.border;
  props.borderColorHover = t.border;
  props.borderColorPressed = t.border;
}

}  // namespace tombol_tarvex
