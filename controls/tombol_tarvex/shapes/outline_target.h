#pragma once
// What an outline renderer reads from the button and draws on. The renderer may
// change the surface's fore colour (the pen) and sets or removes the window region;
// it changes nothing else.

#include <cstdint>

#include "controls/tombol_tarvex/button_state.h"
#include "platform/forms/control_surface.h"

namespace tombol_tarvex {

struct OutlineTarget {
  forms::ControlSurface& surface;
  ButtonState state;
  std::int32_t buttonStyle = 0;
  std::int32_t buttonStyleColors = 0;
  bool focusRect = false;

  bool enabled() const { return surface.enabled(); }
  int width() const { return surface.image().width(); }
  int height() const { return surface.image().height(); }
};

using OutlineRenderer = void (*)(OutlineTarget& target);

}  // namespace tombol_tarvex
