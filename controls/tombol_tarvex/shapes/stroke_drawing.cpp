#include "controls/tombol_tarvex/shapes/stroke_drawing.h"

namespace tombol_tarvex {

void drawStyleStrokes(OutlineTarget& target, StrokeFigures figuresOf) {
  const int w = target.width();
  const int h = target.height();
  for (const StrokeStep& step : styleStrokes(target)) {
    target.surface.setForeColor(step.colour);
    drawFigures(target.surface.hdc(), figuresOf(step.stroke, w, h));
  }
}

void drawFocusOutline(OutlineTarget& target, const FigureList& outline) {
  if (!wantsFocusOutline(target)) return;
  target.surface.setForeColor(kFocusOutlineColour);
  drawFigures(target.surface.hdc(), outline);
}

}  // namespace tombol_tarvex
