/*
 * Draws the focus outline in its fixed colour when the style and state want one, and reports
 * whether it drew.
 */
#include "controls/tombol_tarvex/shapes/stroke_drawing.h"

namespace tombol_tarvex {

bool drawFocusOutline(OutlineTarget& target, const FigureList& outline) {
  if (!wantsFocusOutline(target)) return false;
  target.surface.setForeColor(kFocusOutlineColour);
  drawFigures(target.surface.hdc(), outline);
  return true;
}

}  // namespace tombol_tarvex
