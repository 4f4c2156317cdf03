#pragma once
// Which strokes an outline renderer draws for a style and state, and in which
// colours. The table is the same for every shape; each shape supplies the figures
// that make up a stroke.

#include <array>
#include <cstddef>

#include "controls/tombol_tarvex/shapes/outline_target.h"
#include "platform/gdi/color.h"

namespace tombol_tarvex {

// Stroke names. A1 and D1 are what style 1 draws where styles 2 and 3 draw A and D
// (some shapes give them other figures); H2Hover and H2Focus are the second line of
// the hover and focus bands, which some shapes end differently.
enum class Stroke { A, A1, B, C, D, D1, E, F, G, H1, H2Hover, H2Focus, H3, H4, H5, I };

struct StrokeStep {
  Stroke stroke;
  gdi::OleColor colour;
};

struct StrokePlan {
  std::array<StrokeStep, 5> steps{};
  std::size_t count = 0;

  void add(Stroke s, gdi::OleColor c) { steps[count++] = {s, c}; }
  const StrokeStep* begin() const { return steps.data(); }
  const StrokeStep* end() const { return steps.data() + count; }
};

inline constexpr gdi::OleColor kDarkShadow = 0x80000015;  // COLOR_3DDKSHADOW
inline constexpr gdi::OleColor kShadow = 0x80000010;      // COLOR_BTNSHADOW
inline constexpr gdi::OleColor kHighlight = 0x80000014;   // COLOR_BTNHIGHLIGHT
inline constexpr gdi::OleColor kFocusOutlineColour = 0x00D1D1D1;

StrokePlan styleStrokes(const OutlineTarget& target);

// Styles 4, 6 and 7 mark the focus with their own strokes; every other style draws a
// focus outline inside the border when the focus marking is wanted.
bool wantsFocusOutline(const OutlineTarget& target);

}  // namespace tombol_tarvex
