#pragma once
// Copies a picture onto the control pixel by pixel, leaving the pixels of the mask
// colour transparent, in one of five modes.

#include "controls/tombol/drawing/tombol_draw.h"

namespace tombol {

enum class BlitMode {
  AsIs,       // the picture's own pixels
  Grey,       // each pixel's luminance
  Blended,    // two thirds picture, one third what lies beneath
  Solid,      // every opaque pixel in one colour
  DarkSolid,  // only the dark opaque pixels (red + green + blue at most 384) in one colour
};

struct BlitOptions {
  int width = 0;   // the picture spot's size; the picture is read at this size
  int height = 0;
  gdi::ColorRef maskTone = 0x00C0C0C0;     // source pixels of this colour stay transparent...
  bool useMaskColor = true;                // ...only while this is set
  gdi::OleColor maskColor = 0x00C0C0C0;    // the ground an icon is drawn over
  BlitMode mode = BlitMode::AsIs;
  gdi::ColorRef colour = 0;                // for Solid and DarkSolid
};

// The picture as the bitmap the blit reads: a bitmap as it is; an icon drawn at its
// own size over a width x height ground of the mask colour. Null when unset.
gdi::Picture sourceBitmap(const TombolPicture& picture, int width, int height, gdi::OleColor maskColor);

// Draws `picture` with its top-left corner at (x, y).
void blitPicture(gdi::DC& dc, int x, int y, const TombolPicture& picture, const BlitOptions& options);

}  // namespace tombol
