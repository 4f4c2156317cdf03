#include "controls/tombol_tarvex/shapes/draw_diamond.h"

#include "controls/tombol_tarvex/button_kinds.h"
#include "controls/tombol_tarvex/shapes/polygon_outline.h"
#include "controls/tombol_tarvex/shapes/style_strokes.h"
#include "platform/gdi/rounding.h"

namespace tombol_tarvex {

namespace {

using size_relative::H;
using size_relative::W;
using Path = size_relative::Path;

// W / 2 and H / 2 always stand alone here, so every corner is the rounded middle.
constexpr PolygonOutline kDiamond = {
    .region = {{W, H / 2}, {W / 2, 0}, {0, H / 2}, {W / 2, H}},
    .border = {{0, H / 2}, {W / 2, H - 1}, {W - 1, H / 2}, {W / 2, 0}, {0, H / 2}},
    .strokes =
        {
            .sunkenEdge = {Path{{W / 2, 0}, {0, H / 2}, {W / 2, H - 1}}},                        // a
            .sunkenInner = {Path{{W / 2, 1}, {1, H / 2}, {W / 2, H - 2}}},                       // b
            .raisedShadow = {Path{{W / 2, H - 2}, {W - 2, H / 2}, {W / 2, 1}}},                  // c
            .raisedEdge = {Path{{W / 2, 0}, {0, H / 2}, {W / 2, H - 1}}},                        // d
            .flatShadow = {Path{{W / 2, 1}, {W - 2, H / 2}, {W / 2, H - 2}}},                    // e
            .flatHighlight = {Path{{W / 2, 1}, {1, H / 2}, {W / 2, H - 2}},                      // f
                              Path{{W / 2, 0}, {W - 1, H / 2}, {W / 2, H - 1}}},
            .pressedHighlight = {Path{{W / 2, H - 4}, {W - 4, H / 2}, {W / 2, 3}}},              // g
            .band1 = {Path{{W / 2, H - 2}, {W - 2, H / 2}}},                                     // h1
            .band2 = {Path{{W / 2, H - 3}, {W - 3, H / 2}}, Path{{1, H / 2}, {W / 2, H - 2}},   // h2
                      Path{{W - 2, H / 2}, {W / 2, 1}}},
            .band3 = {Path{{2, H / 2}, {W / 2, H - 3}}, Path{{W - 3, H / 2}, {W / 2, 2}}},       // h3
            .band4 = {Path{{W / 2, 1}, {1, H / 2}}},                                             // h4
            .band5 = {Path{{W / 2, 2}, {2, H / 2}}},                                             // h5
            .innerRing = {Path{{1, H / 2}, {W / 2, H - 2}, {W - 2, H / 2}, {W / 2, 1}, {1, H / 2}}},  // i
        },
    .focus = {{W - 6, H / 2}, {W / 2, 5}, {5, H / 2}, {W / 2, H - 6}},
};

constexpr gdi::ColorRef kBlack = 0x00000000;

// Blackens every pixel of the focus outline's colour on the odd rows, between the
// third column and the second from the right. Each pixel is read and written once, so
// the pass runs row by row, the way the image lies in memory.
void dotFocusOutlineRows(OutlineTarget& target) {
  gdi::DC& dc = target.surface.hdc();
  const gdi::ColorRef focusColour = target.surface.foreColor();
  const int lastX = target.width() - 2;
  const int lastY = target.height() - 1;
  for (int y = 1; y <= lastY; y += 2)
    for (int x = 2; x <= lastX; ++x)
      if (dc.getPixel(x, y) == focusColour) dc.setPixel(x, y, kBlack);
}

}  // namespace

void DrawDiamond(OutlineTarget& target) {
  const int topX = gdi::roundHalfEven(target.width() / 2.0);

  setPolygonRegion(target, kDiamond);
  drawPolygonBorder(target, kDiamond);
  // Over a painted background the pixel just below the top corner takes the border
  // colour (a line to the corner paints only its start).
  gdi::DC& dc = target.surface.hdc();
  if (target.buttonStyleColors != ButtonStyleColors::Transparent) {
    dc.moveTo(topX, 1);
    dc.lineTo(topX, 0);
  }
  const bool drewStrokes = drawPolygonStrokes(target, kDiamond);
  if (target.buttonStyle == ButtonStyle::Flat && drewStrokes) dc.setPixel(topX, 1, kBlack);
  if (drawPolygonFocusOutline(target, kDiamond)) dotFocusOutlineRows(target);
}

}  // namespace tombol_tarvex
