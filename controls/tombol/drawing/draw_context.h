#pragma once
// What the parts of one drawing share: the DC, the input, this drawing's own copy
// of the tones (the hover swap and the pressed type 4 change them for the length
// of one drawing only) and the caption state as it changes along the recipe.

#include "controls/tombol/drawing/tombol_draw.h"
#include "controls/tombol/drawing/tombol_tones.h"

namespace tombol::detail {

struct DrawContext {
  gdi::DC& dc;
  const TombolDrawInput& in;
  TombolTones tones;
  int state = kStateNormal;  // after the check-box rule
  int captionState = 0;
  gdi::Rect captionBox;      // where Caption draws; type 14 drawn as default swaps in its bold box

  int W() const { return in.W; }
  int H() const { return in.H; }
  int type() const { return in.buttonType; }
  bool customScheme() const { return in.toneSource.colorScheme == kSchemeCustom; }

  // Off(c, d) and OffP(c, d): every offset of the drawing halves with SoftBevel.
  gdi::ColorRef off(gdi::ColorRef c, int delta) const {
    return offsetColour(c, delta, false, in.toneSource.softBevel);
  }
  gdi::ColorRef offP(gdi::ColorRef c, int delta) const {
    return offsetColour(c, delta, true, in.toneSource.softBevel);
  }
};

}  // namespace tombol::detail
