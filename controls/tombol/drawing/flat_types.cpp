// Types 9, 10, 11 and 13: a hot-tracked flat button, a bare one, a transparent one
// over its parent's pixels and an oval.
#include "controls/tombol/drawing/caption_drawing.h"
#include "controls/tombol/drawing/recipe_notation.h"
#include "controls/tombol/drawing/type_recipes.h"

namespace tombol::detail {

namespace {

void type9(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  const int w = cx.W(), h = cx.H();
  switch (look) {
    case Look::Disabled:
      drawCaption(cx, 4);
      break;
    case Look::Normal:
      // The hover fill goes down before the caption, so the text lies on it; the border goes on
      // after.
      if (cx.in.isOver) fill(cx, 1, 1, w, h, t.HotFillTone);
      drawCaption(cx, overCaptionState(cx));
      if (cx.in.isOver) frame(cx, 0, 0, w, h, t.HotBorderTone);
      focusMark(cx);
      break;
    case Look::Pressed:
      if (cx.in.isOver) {
        // A custom scheme darkens the hot fill by 32; otherwise the colour is a tint of the hot
        // border at 128.
        const gdi::ColorRef c = cx.customScheme() ? cx.off(t.HotFillTone, -32) : tintColour(t.HotBorderTone, 128);
        fill(cx, 0, 0, w, h, c);
      }
      drawCaption(cx, 2);
      // Pressed draws the border even when the mouse is not over the button, which the normal look
      // does not.
      frame(cx, 0, 0, w, h, t.HotBorderTone);
      focusMark(cx);
      break;
  }
}

void type11(DrawContext& cx, Look look) {
  // The backdrop is drawn first in every look, so the caption lands on the parent's pixels.
  backdrop(cx);
  switch (look) {
    case Look::Disabled:
      drawCaption(cx, 3);
      break;
    case Look::Normal:
      drawCaption(cx, overCaptionState(cx));
      focusMark(cx);
      break;
    case Look::Pressed:
      drawCaption(cx, 2);
      focusMark(cx);
      break;
  }
}

void type13(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  switch (look) {
    case Look::Disabled:
      drawCaption(cx, 3);
      break;
    case Look::Normal:
      // The oval's first tone is the shadow while hovered and the back tone otherwise. A disabled
      // button gets no oval.
      oval(cx, cx.in.isOver ? t.ShadowTone : t.BackTone, t.BackTone);
      drawCaption(cx, overCaptionState(cx));
      break;
    case Look::Pressed:
      // Pressed uses a dark outline with the back tone darkened by 32.
      oval(cx, t.DarkTone, cx.off(t.BackTone, -32));
      drawCaption(cx, 2);
      break;
  }
}

}  // namespace

void drawFlatType(DrawContext& cx, Look look) {
  // Types without a case here, 10 among them, draw nothing in this step.
  switch (cx.type()) {
    case 9:
      type9(cx, look);
      break;
    case 11:
      type11(cx, look);
      break;
    case 13:
      type13(cx, look);
      break;
    default:
      break;  // type 10: the back fill and the picture only
  }
}

}  // namespace tombol::detail
