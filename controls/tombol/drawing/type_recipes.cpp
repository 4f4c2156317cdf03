/*
 * Sends each drawing type to its family's recipe through one switch. The family function then
 * picks by type and look; unknown types draw nothing.
 */
#include "controls/tombol/drawing/type_recipes.h"

namespace tombol::detail {

void drawRecipe(DrawContext& cx, Look look) {
  switch (cx.type()) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 12:
      drawBevelType(cx, look);
      break;
    case 3:
    case 4:
    case 5:
    case 14:
      drawSkinnedType(cx, look);
      break;
    case 9:
    case 10:
    case 11:
    case 13:
      drawFlatType(cx, look);
      break;
    default:
      break;
  }
}

}  // namespace tombol::detail
