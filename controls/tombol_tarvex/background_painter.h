#pragma once
// Steps 6 to 8 of the repaint: the background by the background scheme
// (ButtonStyleColors), then the style rules (ButtonStyle), which write the three
// border colours and, for styles 5 to 8, paint the style's own gradient over the
// scheme's background.

#include "controls/tombol_tarvex/button_properties.h"
#include "controls/tombol_tarvex/button_state.h"
#include "platform/forms/usercontrol/control_surface.h"

namespace tombol_tarvex {

void paintBackgroundScheme(forms::ControlSurface& surface, const ButtonProperties& props, const ButtonState& state);

// Whether paintBackgroundScheme paints every pixel of the surface: the solid scheme
// clears it in its colour, and each gradient scheme's rectangles tile it edge to edge.
bool backgroundSchemeCoversSurface(const ButtonProperties& props);

// Writes the border colours of the style into `props` and paints the style's own
// background (only when the scheme is not transparent).
void applyStyleRules(forms::ControlSurface& surface, ButtonProperties& props, const ButtonState& state);

}  // namespace tombol_tarvex
