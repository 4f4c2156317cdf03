#include "controls/tombol/drawing/tombol_draw.h"

namespace tombol {

TombolDrawResult drawTombol(gdi::DC& dc, const TombolDrawInput& input, int /*state*/) {
  dc.fillRect(gdi::Rect{0, 0, input.W, input.H}, input.tones.BackTone);
  return TombolDrawResult{input.captionState};
}

}  // namespace tombol
