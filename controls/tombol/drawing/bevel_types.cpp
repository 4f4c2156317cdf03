// Types 1, 2, 6, 7, 8 and 12: the classic raised and sunken bevels.
#include "controls/tombol/drawing/caption_drawing.h"
#include "controls/tombol/drawing/recipe_notation.h"
#include "controls/tombol/drawing/type_recipes.h"

namespace tombol::detail {

namespace {

// Type 1: a thin bevel one pixel inside a dark frame.
void type1(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  switch (look) {
    case Look::Disabled:
      drawCaption(cx, 3);
      // The same pair of tones goes on both rings. The dark frame is drawn afterward, on the
      // control's outermost pixels.
      bevel(cx, t.HighlightTone, t.ShadowTone, t.HighlightTone, t.ShadowTone, -1, false);
      frame(cx, 0, 0, cx.W(), cx.H(), t.DarkTone);
      break;
    case Look::Normal:
      drawCaption(cx, overCaptionState(cx));
      bevel(cx, t.HighlightTone, t.ShadowTone, t.HighlightTone, t.ShadowTone, -1, false);
      frame(cx, 0, 0, cx.W(), cx.H(), t.DarkTone);
      focusMark(cx);
      break;
    case Look::Pressed:
      drawCaption(cx, 2);
      // Pressed swaps highlight and shadow, so the same bevel reads as sunken.
      bevel(cx, t.ShadowTone, t.HighlightTone, t.ShadowTone, t.HighlightTone, -1, false);
      frame(cx, 0, 0, cx.W(), cx.H(), t.DarkTone);
      focusMark(cx);
      break;
  }
}

// Type 2: the standard push button; as the default button it draws its bevel one
// pixel inside a dark frame.
void type2(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  // The default look needs both showFocusRect and isDefault. Without showFocusRect, a default
  // button draws the plain bevel.
  const bool asDefault = cx.in.showFocusRect && cx.in.isDefault;
  switch (look) {
    case Look::Disabled:
      drawCaption(cx, 3);
      // Disabled keeps the normal four-tone bevel; only the caption changes.
      bevel(cx, t.HighlightTone, t.DarkTone, t.LightTone, t.ShadowTone, 0, false);
      break;
    case Look::Normal:
      drawCaption(cx, overCaptionState(cx));
      if (asDefault) {
        bevel(cx, t.HighlightTone, t.DarkTone, t.LightTone, t.ShadowTone, -1, false);
        focusMark(cx);
        frame(cx, 0, 0, cx.W(), cx.H(), t.DarkTone);
      } else {
        bevel(cx, t.HighlightTone, t.DarkTone, t.LightTone, t.ShadowTone, 0, false);
      }
      break;
    case Look::Pressed:
      drawCaption(cx, 2);
      if (asDefault) {
        frame(cx, 0, 0, cx.W(), cx.H(), t.DarkTone);
        // A pressed default button draws no bevel, only two flat frames: dark outside and shadow
        // one pixel in.
        frame(cx, 1, 1, cx.W() - 2, cx.H() - 2, t.ShadowTone);
        focusMark(cx);
      } else {
        // A non-default press reverses the four tones, light edges becoming dark and the reverse.
        bevel(cx, t.DarkTone, t.HighlightTone, t.ShadowTone, t.LightTone, 0, false);
      }
      break;
  }
}

// Type 6: a soft two-ring bevel in a slightly lighter light tone.
void type6(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  // The light tone is lifted by 8 through off, so the lift follows the softBevel setting.
  const gdi::ColorRef light = cx.off(t.LightTone, 8);
  switch (look) {
    case Look::Disabled:
      // Type 6 shows a disabled caption in state 4 (shadow only), where types 1, 2 and the flat
      // types use the engraved state 3.
      drawCaption(cx, 4);
      bevel(cx, light, t.ShadowTone, light, t.ShadowTone, 0, false);
      break;
    case Look::Normal:
      drawCaption(cx, overCaptionState(cx));
      bevel(cx, light, t.ShadowTone, light, t.ShadowTone, 0, false);
      focusMark(cx);
      break;
    case Look::Pressed:
      drawCaption(cx, 2);
      bevel(cx, t.ShadowTone, light, t.ShadowTone, light, 0, false);
      focusMark(cx);
      break;
  }
}

// Types 7, 8 and 12: flat buttons. Type 7 always shows a thin bevel, type 8 only
// under the mouse, type 12 a full bevel under the mouse.
void flatBevelType(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  // Every type other than 1, 2 and 6 reaches here, and this function tells 7, 8 and 12 apart by
  // the type.
  const int type = cx.type();
  switch (look) {
    case Look::Disabled:
      drawCaption(cx, 3);
      // When disabled, only type 7 keeps its thin bevel.
      if (type == 7) singleBevel(cx, t.HighlightTone, t.ShadowTone);
      break;
    case Look::Normal:
      drawCaption(cx, overCaptionState(cx));
      if (type == 7 || (type == 8 && cx.in.isOver)) singleBevel(cx, t.HighlightTone, t.ShadowTone);
      // Type 12 draws the full four-tone bevel, and only while hovered.
      if (type == 12 && cx.in.isOver) bevel(cx, t.HighlightTone, t.DarkTone, t.LightTone, t.ShadowTone, 0, false);
      focusMark(cx);
      break;
    case Look::Pressed:
      drawCaption(cx, 2);
      // Pressed ignores hover: type 12 reverses its full bevel, and every other type sinks the
      // thin one.
      if (type == 12)
        bevel(cx, t.DarkTone, t.HighlightTone, t.ShadowTone, t.LightTone, 0, false);
      else
        singleBevel(cx, t.ShadowTone, t.HighlightTone);
      focusMark(cx);
      break;
  }
}

}  // namespace

void drawBevelType(DrawContext& cx, Look look) {
  switch (cx.type()) {
    case 1:
      type1(cx, look);
      break;
    case 2:
      type2(cx, look);
      break;
    case 6:
      type6(cx, look);
      break;
    // Every type not matched above goes to flatBevelType.
    default:
      flatBevelType(cx, look);
      break;
  }
}

}  // namespace tombol::detail
