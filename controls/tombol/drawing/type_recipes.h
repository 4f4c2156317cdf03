#pragma once
// The recipes of the fourteen drawing types: what each type draws over the back
// fill in its disabled, normal and pressed looks.

#include "controls/tombol/drawing/draw_context.h"

namespace tombol::detail {

enum class Look { Disabled, Normal, Pressed };

// Draws the recipe of the context's type for `look`; a type outside 1..14 draws none.
void drawRecipe(DrawContext& cx, Look look);

// The families, each in its own file.
void drawBevelType(DrawContext& cx, Look look);     // types 1, 2, 6, 7, 8 and 12
void drawSkinnedType(DrawContext& cx, Look look);   // types 3, 4, 5 and 14
void drawFlatType(DrawContext& cx, Look look);      // types 9, 10, 11 and 13

}  // namespace tombol::detail
