#pragma once
// The persisted properties of Tombol that the control keeps itself (Enabled is kept
// here too, and passed on to the surface; Font, MousePointer and MouseIcon live on the
// surface). The start values are those of a newly placed button.

#include <QString>

#include <cstdint>

#include "controls/tombol/drawing/tombol_tones.h"
#include "platform/gdi/color.h"
#include "platform/gdi/surface.h"

namespace tombol {

inline constexpr gdi::OleColor kDefaultMaskColor = 0x00C0C0C0;
inline constexpr std::int32_t kDefaultButtonType = 2;

struct TombolProperties {
  gdi::OleColor backColor = 0x8000000F;
  gdi::OleColor backOver = 0x8000000F;
  gdi::OleColor foreColor = 0x80000012;
  gdi::OleColor foreOver = 0x80000012;
  gdi::OleColor maskColor = kDefaultMaskColor;
  std::int32_t buttonType = kDefaultButtonType;
  QString caption;
  bool enabled = true;
  std::int32_t colorScheme = kSchemeSystem;
  bool showFocusRect = true;
  bool handPointer = false;
  bool softBevel = false;
  gdi::Picture pictureNormal;
  gdi::Picture pictureOver;
  std::int32_t picturePosition = 0;
  bool useMaskColor = true;
  bool useGreyscale = false;
  std::int32_t specialEffect = 0;
  bool checkBoxBehaviour = false;
  bool value = false;
};

}  // namespace tombol
