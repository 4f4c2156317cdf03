/*
 * Draws the button's picture in its picture state (normal, pressed or disabled), choosing offsets
 * and blit modes by type and hover. When SpecialEffect is set, solid relief copies go beneath the
 * picture. blit fills BlitOptions from the draw input and tones and places the picture at
 * picX/picY plus an offset. When picturePosition is 4, the caption is drawn again afterward in the
 * last recorded caption state, so it lies over the picture.
 */
#include "controls/tombol/drawing/picture_drawing.h"

#include "controls/tombol/drawing/caption_drawing.h"

namespace tombol::detail {

namespace {

void blit(DrawContext& cx, int dx, int dy, const TombolPicture& picture, BlitMode mode, gdi::ColorRef colour = 0) {
  const TombolDrawInput& in = cx.in;
  BlitOptions o;
  // The spot's size comes from picW/picH for every picture, the hover one included.
  o.width = in.picW;
  o.height = in.picH;
  o.maskTone = cx.tones.MaskTone;
  o.useMaskColor = in.useMaskColor;
  o.maskColor = in.maskColor;
  o.mode = mode;
  o.colour = colour;
  blitPicture(cx.dc, in.picX + dx, in.picY + dy, picture, o);
}

void normalLook(DrawContext& cx) {
  const TombolDrawInput& in = cx.in;
  if (!in.isOver) {
    pictureEffect(cx, 0, in.pictureNormal);
    // Greyscale wins; otherwise type 9 blends and the other types draw as they are.
    const BlitMode mode = in.useGreyscale ? BlitMode::Grey : cx.type() == 9 ? BlitMode::Blended : BlitMode::AsIs;
    blit(cx, 0, 0, in.pictureNormal, mode);
  } else if (cx.type() == 9) {
    // Type 9 lifts its picture off a shadow while the mouse is over it.
    pictureEffect(cx, -1, in.pictureNormal);
    // A solid shadow copy at (+1, +1) under the picture at (−1, −1) leaves a two-pixel lift.
    blit(cx, 1, 1, in.pictureNormal, BlitMode::Solid, cx.tones.ShadowTone);
    blit(cx, -1, -1, in.pictureNormal, BlitMode::AsIs);
  } else {
    // The hover picture is shown when set, else the normal one.
    const TombolPicture& shown = in.pictureOver ? in.pictureOver : in.pictureNormal;
    pictureEffect(cx, 0, shown);
    blit(cx, 0, 0, shown, BlitMode::AsIs);
  }
}

void pressedLook(DrawContext& cx) {
  const TombolDrawInput& in = cx.in;
  const int t = cx.type();
  // Without a hover picture, and always for type 9, types 5 and 9 press in place while the others
  // shift by one pixel.
  if (!in.pictureOver || t == 9) {
    if (t == 5 || t == 9) {
      pictureEffect(cx, 0, in.pictureNormal);
      blit(cx, 0, 0, in.pictureNormal, BlitMode::AsIs);
    } else {
      pictureEffect(cx, 1, in.pictureNormal);
      blit(cx, 1, 1, in.pictureNormal, BlitMode::AsIs);
    }
    return;
  }
  const int shift = t == 5 ? 0 : 1;
  // A hover picture pressed gets no effect relief.
  blit(cx, shift, shift, in.pictureOver, BlitMode::AsIs);
}

void disabledLook(DrawContext& cx) {
  const TombolDrawInput& in = cx.in;
  const int t = cx.type();
  if (t == 3) {
    blit(cx, 1, 1, in.pictureNormal, BlitMode::Grey);
  } else if (t == 5 || t == 6 || t == 9) {
    // Type 9 greys its disabled picture with the shadow tone offset by 13.
    const gdi::ColorRef shade = t == 9 ? cx.off(cx.tones.ShadowTone, 13) : cx.tones.ShadowTone;
    blit(cx, 0, 0, in.pictureNormal, BlitMode::DarkSolid, shade);
  } else {
    // Engraved: a light copy one pixel lower right under a shadow copy.
    blit(cx, 1, 1, in.pictureNormal, BlitMode::DarkSolid, cx.tones.HighlightTone);
    blit(cx, 0, 0, in.pictureNormal, BlitMode::DarkSolid, cx.tones.ShadowTone);
  }
}

}  // namespace

void pictureEffect(DrawContext& cx, int k, const TombolPicture& picture) {
  const int effect = cx.in.specialEffect;
  if (effect <= 0) return;
  gdi::ColorRef base = cx.tones.BackTone;
  if (cx.type() == 3)
    base = cx.tones.SoftTone;
  else if (k == -1 && !cx.customScheme())
    base = cx.tones.HotFillTone;
  const int lowerRight = effect == 2 ? 40 : -40;
  blit(cx, k + 1, k + 1, picture, BlitMode::Solid, cx.off(base, lowerRight));
  // Effect 3 draws only the lower-right copy.
  if (effect <= 2) blit(cx, k - 1, k - 1, picture, BlitMode::Solid, cx.off(base, -lowerRight));
}

void drawPictureState(DrawContext& cx, int s) {
  // Without a normal picture nothing is drawn, even when a hover picture is set, and the caption
  // is not redrawn.
  if (!cx.in.pictureNormal) return;
  switch (s) {
    case kPictureNormal:
      normalLook(cx);
      break;
    case kPicturePressed:
      pressedLook(cx);
      break;
    // Every state other than normal and pressed takes the disabled look.
    default:
      disabledLook(cx);
      break;
  }
  if (cx.in.picturePosition == 4) drawCaption(cx, cx.captionState);
}

}  // namespace tombol::detail
