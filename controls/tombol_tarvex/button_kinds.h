#pragma once
// The named values of the button's numbered properties. Each enumeration is stored
// and persisted as the 32-bit integer it stands for, and holds any 32-bit value: a
// value without a name is kept as it is and simply selects nothing (no outline, no
// style drawing, no background, no mark), as the drawing code's switches say.

#include <cstdint>

namespace tombol_tarvex {

// ButtonShape: the outline, which also gives the window its region.
enum class ButtonShape : std::int32_t {
  Rectangle = 0,
  RoundedRectangle = 1,
  Ellipse = 2,
  Diamond = 3,
  TriangleUp = 4,
  TriangleLeft = 5,
  TriangleRight = 6,
  TriangleDown = 7,
  ArrowUp = 8,
  ArrowLeft = 9,
  ArrowRight = 10,
  ArrowDown = 11,
};

// ButtonStyle: border colours, bevel strokes and, from Shaded on, own backgrounds.
enum class ButtonStyle : std::int32_t {
  None = 0,       // no style drawing at all
  Bevel = 1,      // raised when up, sunken when pressed
  LightEdge = 2,  // the lit edge alone, dark when pressed
  HoverEdge = 3,  // the lit edge only while hovered or pressed
  Etched = 4,     // a shadow and a highlight line; the focus boxes the caption
  Shaded = 5,     // a top-to-bottom shade of the state's colours
  Flat = 6,       // black border over a light shade; warm band on hover, blue on focus
  Ringed = 7,     // a white ring inside the border over soft fills
  Tinted = 8,     // the state's colour fading to white
};

// ButtonStyleColors: the background scheme. S is the state colour of the gradients
// (BackColorHover while hovered, BackColorPressed otherwise).
enum class ButtonStyleColors : std::int32_t {
  Transparent = 0,   // nothing painted; the surface is see-through
  Solid = 1,         // the background colour of the state
  LeftToRight = 2,   // BackColor at the left edge to S at the right
  TopToBottom = 3,   // S at the top to BackColor at the bottom
  MiddleRow = 4,     // BackColor at top and bottom, S along the middle row
  TopAndBottom = 5,  // S at top and bottom, BackColor along the middle row
  MiddleColumn = 6,  // BackColor at the sides, S along the middle column
  LeftAndRight = 7,  // S at the sides, BackColor along the middle column
};

// DropDown: where the drop-down mark stands.
enum class DropDown : std::int32_t {
  None = 0,
  Left = 1,
  Right = 2,
};

}  // namespace tombol_tarvex
