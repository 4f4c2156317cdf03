#pragma once
// What every outline renderer does by the shared style table: draw the
// strokes of the current style and state (each stroke sets the pen colour first, and
// the colour stays set), then the focus outline when one is wanted.

#include "controls/tombol_tarvex/shapes/figure.h"
#include "controls/tombol_tarvex/shapes/outline_target.h"
#include "controls/tombol_tarvex/shapes/style_strokes.h"

namespace tombol_tarvex {

// The figures of one stroke for a W x H button.
using StrokeFigures = FigureList (*)(Stroke stroke, int w, int h);

void drawStyleStrokes(OutlineTarget& target, StrokeFigures figuresOf);

// Sets the pen to the focus outline colour and draws `outline` when the style and
// state ask for it.
void drawFocusOutline(OutlineTarget& target, const FigureList& outline);

}  // namespace tombol_tarvex
