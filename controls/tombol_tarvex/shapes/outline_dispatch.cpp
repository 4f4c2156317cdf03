/*
 * Maps each ButtonShape to the free function that draws its outline, returned as a plain function
 * pointer that callers can store and call without knowing the shape.
 */
#include "controls/tombol_tarvex/shapes/outline_dispatch.h"

#include "controls/tombol_tarvex/shapes/draw_diamond.h"
#include "controls/tombol_tarvex/shapes/draw_ellipse.h"
#include "controls/tombol_tarvex/shapes/draw_rectangle.h"
#include "controls/tombol_tarvex/shapes/draw_rounded_rectangle.h"
#include "controls/tombol_tarvex/shapes/polygon_shapes.h"

namespace tombol_tarvex {

// The switch has no default, so a value outside the named cases drops through to the nullptr
// return, and callers must check for it before calling.
OutlineRenderer outlineRendererFor(ButtonShape shape) {
  switch (shape) {
    case ButtonShape::Rectangle:
      return &DrawRectangle;
    case ButtonShape::RoundedRectangle:
      return &DrawRoundedRectangle;
    case ButtonShape::Ellipse:
      return &DrawEllipse;
    case ButtonShape::Diamond:
      return &DrawDiamond;
    case ButtonShape::TriangleUp:
      return &DrawTriangleUp;
    case ButtonShape::TriangleLeft:
      return &DrawTriangleLeft;
    case ButtonShape::TriangleRight:
      return &DrawTriangleRight;
    case ButtonShape::TriangleDown:
      return &DrawTriangleDown;
    case ButtonShape::ArrowUp:
      return &DrawArrowUp;
    case ButtonShape::ArrowLeft:
      return &DrawArrowLeft;
    case ButtonShape::ArrowRight:
      return &DrawArrowRight;
    case ButtonShape::ArrowDown:
      return &DrawArrowDown;
  }
  return nullptr;  // a value without a name draws no outline
}

}  // namespace tombol_tarvex
