#pragma once
// Which strokes an outline renderer draws for a style and state, and in which
// colours. The table is the same for every shape; each shape supplies the figures
// that make up a stroke.

#include <array>
#include <cstddef>

#include "controls/tombol_tarvex/shapes/outline_target.h"
#include "platform/gdi/color.h"

namespace tombol_tarvex {

// The strokes of the style table, named by what they draw; the letter each goes by
// in the outline tables is in the comment. Every shape gives its own figures for them.
enum class Stroke {
  SunkenEdge,        // a: the lit half of the border in dark shadow, pressed (styles 2, 3)
  SunkenEdgeBevel,   // a1: style 1's sunken edge (most shapes draw a here)
  SunkenInner,       // b: shadow just inside the sunken edge (style 1, pressed)
  RaisedShadow,      // c: shadow inside the other half of the border (style 1, up)
  RaisedEdge,        // d: the lit half of the border in highlight (styles 2, 3)
  RaisedEdgeBevel,   // d1: style 1's raised edge (most shapes draw d here)
  FlatShadow,        // e: style 4's shadow line
  FlatHighlight,     // f: style 4's highlight line
  PressedHighlight,  // g: style 6's highlight inside the border, pressed
  Band1,             // h1: the five lines of style 6's hover and focus bands
  Band2Hover,        // h2 in the hover band (some shapes end it differently ...
  Band2Focus,        // ... from h2 in the focus band)
  Band3,             // h3
  Band4,             // h4
  Band5,             // h5
  InnerRing,         // i: style 7's line just inside the border
};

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

// Style 1 at rest draws its shadow, then its highlight; the upward arrow lays the
// highlight first, so that the shadow stays where the two meet.
enum class RestingBevelOrder { ShadowFirst, HighlightFirst };

StrokePlan styleStrokes(const OutlineTarget& target, RestingBevelOrder order = RestingBevelOrder::ShadowFirst);

// Styles 4, 6 and 7 mark the focus with their own strokes; every other style draws a
// focus outline inside the border when the focus marking is wanted.
bool wantsFocusOutline(const OutlineTarget& target);

}  // namespace tombol_tarvex
