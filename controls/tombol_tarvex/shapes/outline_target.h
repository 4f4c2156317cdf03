#pragma once
// What an outline renderer reads from the button and draws on. The renderer may
// change the surface's fore colour (the pen), sets or removes the window region, and
// the polygon outlines keep their vertices in the button's two vertex buffers and
// their window region in its memo; it changes nothing else.

#include <array>
#include <cstdint>

#include "controls/tombol_tarvex/button_kinds.h"
#include "controls/tombol_tarvex/button_state.h"
#include "controls/tombol_tarvex/shapes/polygon_region_memo.h"
#include "platform/forms/usercontrol/control_surface.h"
#include "platform/gdi/geometry.h"

namespace tombol_tarvex {

// Room for the most vertices an outline has (the arrows' seven).
using VertexBuffer = std::array<gdi::Point, 7>;

struct OutlineTarget {
  forms::ControlSurface& surface;
  ButtonState state;
  ButtonStyle buttonStyle = ButtonStyle::None;
  ButtonStyleColors buttonStyleColors = ButtonStyleColors::Transparent;
  bool focusRect = false;
  VertexBuffer& shapePoints;  // the window region's vertices
  VertexBuffer& focusPoints;  // the focus outline's vertices
  PolygonRegionMemo& regionMemo;

  bool enabled() const { return surface.enabled(); }
  int width() const { return surface.image().width(); }
  int height() const { return surface.image().height(); }
};

using OutlineRenderer = void (*)(OutlineTarget& target);

}  // namespace tombol_tarvex
