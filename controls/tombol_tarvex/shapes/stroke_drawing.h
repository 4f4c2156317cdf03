#pragma once
// What every outline renderer does by the shared style table: draw the
// strokes of the current style and state (each stroke sets the pen colour first, and
// the colour stays set), then the focus outline when one is wanted.

#include "controls/tombol_tarvex/shapes/figure.h"
#include "controls/tombol_tarvex/shapes/outline_target.h"
#include "controls/tombol_tarvex/shapes/style_strokes.h"

namespace tombol_tarvex {

// Draws the plan's strokes, asking `figuresOf(stroke)` for each stroke's figures.
// Returns whether any stroke was drawn.
template <typename FiguresOf>
bool drawStyleStrokes(OutlineTarget& target, const StrokePlan& plan, FiguresOf&& figuresOf) {
  for (const StrokeStep& step : plan) {
    target.surface.setForeColor(step.colour);
    drawFigures(target.surface.hdc(), figuresOf(step.stroke));
  }
  return plan.count != 0;
}

template <typename FiguresOf>
bool drawStyleStrokes(OutlineTarget& target, FiguresOf&& figuresOf) {
  return drawStyleStrokes(target, styleStrokes(target), figuresOf);
}

// Sets the pen to the focus outline colour and draws `outline` when the style and
// state ask for it. Returns whether it drew.
bool drawFocusOutline(OutlineTarget& target, const FigureList& outline);

}  // namespace tombol_tarvex
