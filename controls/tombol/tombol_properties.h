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

// What a change of a property does after storing it, step by step in this order:
// the design-time hover colour follows the new colour, the change is announced (first
// where `announceFirst`), the picture is measured, the access key found, the tones
// made, the caption laid out, the button redrawn (in its last state or the normal
// one, and only where the condition holds) and the surface enabled or disabled.
struct ChangeSteps {
  enum class Follow { None, BackOver, ForeOver };
  enum class Redraw { None, LastState, Normal };
  enum class Only { Always, WithPicture, WhileOver, AsCheckBox };
  Follow hoverFollows = Follow::None;
  bool announceFirst = false;
  bool measurePicture = false;
  bool accessKey = false;
  bool tones = false;
  bool layout = false;
  Redraw redraw = Redraw::LastState;
  Only only = Only::Always;
  bool enableSurface = false;
  // The button type's own steps (a bold font for a new type 5 at design time, the
  // background behind a type 11), then the resize steps instead of a redraw.
  bool typeSteps = false;
};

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
