#pragma once
// The persisted fields of the skinned button, in the order in which they are read,
// written and listed in the control's interface. The member initialisers are the
// values a new button starts with, which are also the defaults of persistence
// (except `caption`, whose default is the class name).

#include <QString>

#include <cstdint>

#include "controls/tombol_tarvex/button_kinds.h"
#include "platform/gdi/color.h"
#include "platform/gdi/surface.h"

namespace tombol_tarvex {

inline constexpr gdi::OleColor kButtonFace = 0x8000000F;  // COLOR_BTNFACE

struct ButtonProperties {
  ButtonShape buttonShape = ButtonShape::Rectangle;
  ButtonStyle buttonStyle = ButtonStyle::Bevel;
  ButtonStyleColors buttonStyleColors = ButtonStyleColors::Solid;
  std::int32_t buttonTheme = 0;
  std::int32_t buttonType = 0;
  std::int32_t captionAlignment = 2;
  std::int32_t captionEffect = 0;
  std::int32_t captionStyle = 0;
  DropDown dropDown = DropDown::None;
  std::int32_t pictureAlignment = 2;
  gdi::OleColor backColor = kButtonFace;
  gdi::OleColor backColorPressed = kButtonFace;
  gdi::OleColor backColorHover = kButtonFace;
  gdi::OleColor borderColor = 0x00000000;
  gdi::OleColor borderColorPressed = 0x00000000;
  gdi::OleColor borderColorHover = 0x00000000;
  gdi::OleColor foreColor = 0x00000000;
  gdi::OleColor foreColorPressed = 0x000000FF;
  gdi::OleColor foreColorHover = 0x00FF0000;
  gdi::OleColor effectColor = 0x00FFFFFF;
  QString caption;
  bool focusRect = true;
  bool value = false;
  bool handPointer = false;
  gdi::Picture picture;
  bool pictureGray = false;
};

}  // namespace tombol_tarvex
