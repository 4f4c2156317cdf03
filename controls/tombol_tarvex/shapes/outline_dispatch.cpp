#include "controls/tombol_tarvex/shapes/outline_dispatch.h"

#include <array>

#include "controls/tombol_tarvex/shapes/draw_rectangle.h"
#include "controls/tombol_tarvex/shapes/draw_rounded_rectangle.h"

namespace tombol_tarvex {

namespace {

// Index = ButtonShape. Shapes 2 to 11 (ellipse, diamond, four triangles, four arrows)
// take their renderers here as they are written.
constexpr std::array<OutlineRenderer, 12> kRenderers = {
    &DrawRectangle,         // 0 rectangle
    &DrawRoundedRectangle,  // 1 rounded rectangle
    nullptr,                // 2 ellipse
    nullptr,                // 3 diamond
    nullptr,                // 4 triangle pointing up
    nullptr,                // 5 triangle pointing left
    nullptr,                // 6 triangle pointing right
    nullptr,                // 7 triangle pointing down
    nullptr,                // 8 arrow pointing up
    nullptr,                // 9 arrow pointing left
    nullptr,                // 10 arrow pointing right
    nullptr,                // 11 arrow pointing down
};

}  // namespace

OutlineRenderer outlineRendererFor(std::int32_t buttonShape) {
  if (buttonShape < 0 || buttonShape >= std::int32_t(kRenderers.size())) return nullptr;
  return kRenderers[std::size_t(buttonShape)];
}

}  // namespace tombol_tarvex
