/*
 * Draws a button's caption in one of eight caption states, with optional relief copies offset by
 * one pixel, using the tones, box and input held in the DrawContext. drawCaption picks colours and
 * offsets for each state and records the state; captionRelief and captionText do the drawing.
 */
#include "controls/tombol/drawing/caption_drawing.h"

namespace tombol::detail {

gdi::Rect movedBy(const gdi::Rect& r, int dx, int dy) {
  return gdi::Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

int overCaptionState(const DrawContext& cx) { return cx.in.isOver ? 1 : 0; }

void captionText(DrawContext& cx, const gdi::Rect& box, gdi::ColorRef c) {
  // An empty caption draws nothing and leaves the text colour unchanged.
  if (cx.in.caption.isEmpty()) return;
  cx.dc.setTextColor(c);
  gdi::Rect r = box;
  cx.dc.drawText(cx.in.caption, r, gdi::dt::kCenter | gdi::dt::kVCenter | gdi::dt::kWordBreak);
}

void captionRelief(DrawContext& cx, const gdi::Rect& box) {
  const int effect = cx.in.specialEffect;
  if (effect <= 0) return;
  gdi::ColorRef base = cx.tones.BackTone;
  const int t = cx.type();
  // The relief is based on the soft tone for types 3, 4 and 14, on the hot fill for type 9 when
  // hovered in the normal state without a custom scheme, and otherwise on the back tone.
  if (t == 3 || t == 4 || t == 14)
    base = cx.tones.SoftTone;
  else if (cx.state == kStateNormal && cx.in.isOver && !cx.customScheme() && t == 9)
    base = cx.tones.HotFillTone;
  // Effect 2 lights the lower right side; 1 and 3 shade it.
  const int lowerRight = effect == 2 ? 40 : -40;
  // With effect 2, the lower-right copy is base + 40 and the upper-left copy base − 40. Effect 1
  // reverses those. Effect 3 draws only the lower-right copy, at − 40.
  captionText(cx, movedBy(box, 1, 1), cx.off(base, lowerRight));
  if (effect < 3) captionText(cx, movedBy(box, -1, -1), cx.off(base, -lowerRight));
}

void drawCaption(DrawContext& cx, int s) {
  // The state is stored before drawing, so drawPictureState can redraw the caption in the same
  // state.
  cx.captionState = s;
  const TombolTones& t = cx.tones;
  const gdi::Rect& box = cx.captionBox;
  const gdi::Rect pressed = movedBy(box, 1, 1);
  switch (s) {
    case 0:
      captionRelief(cx, box);
      captionText(cx, box, t.ForeTone);
      break;
    case 1:
      captionRelief(cx, box);
      captionText(cx, box, t.ForeOverTone);
      break;
    case 2:
      // The pressed state moves both the relief and the text one pixel down and right.
      captionRelief(cx, pressed);
      captionText(cx, pressed, cx.type() == 4 ? t.LightTone : t.ForeOverTone);
      break;
    case 3:
      // A highlight copy one pixel lower-right, under the shadow text, gives an engraved look.
      captionText(cx, pressed, t.HighlightTone);
      captionText(cx, box, t.ShadowTone);
      break;
    case 4:
      captionText(cx, box, t.ShadowTone);
      break;
    case 5:
      captionText(cx, box, cx.offP(t.SoftTone, -104));
      break;
    case 6:
      captionText(cx, pressed, t.HighlightTone);
      captionText(cx, box, t.BackTone);
      break;
    case 7:
      captionText(cx, pressed, cx.off(t.ShadowTone, -50));
      captionText(cx, box, t.HighlightTone);
      break;
    // Any other state draws nothing, but it is still recorded.
    default:
      break;
  }
}

}  // namespace tombol::detail
