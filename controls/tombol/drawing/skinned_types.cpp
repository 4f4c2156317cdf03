// Types 3, 4, 5 and 14: buttons with their own fixed skins (a blue-framed ramp, a
// sunken well, a flat lifted plate and a light ramp).
#include "controls/tombol/drawing/caption_drawing.h"
#include "controls/tombol/drawing/recipe_notation.h"
#include "controls/tombol/drawing/type_recipes.h"

namespace tombol::detail {

namespace {

// The colours of the glowing ring of type 3: outer frame p, bottom q, top r and s,
// sides t.
struct Ring {
  gdi::ColorRef p, q, r, s, t;
};
// Used only by type3Ring; when both apply, the hover ring wins over the focus ring.
constexpr Ring kHoverRing{0x0031B2FF, 0x000096E7, 0x00CEF3FF, 0x008CDBFF, 0x006BCBFF};
constexpr Ring kFocusRing{0x00E7AE8C, 0x00EF826B, 0x00FFE7CE, 0x00F7D7BD, 0x00F0D1B5};

// The outer border over the whole client and the four inner corner dots. The normal and pressed
// looks draw it after the ramp and caption, so it lies on top of them.
void type3Frame(DrawContext& cx) {
  frame(cx, 0, 0, cx.W(), cx.H(), 0x00733C00);
  corners(cx, 0x007B4D10);
}

// The frame p spans rows 2 to h-3, leaving row 1 for r and row h-2 for q. Line s is drawn over the
// frame's top row. The t sides run rows 3 to h-4, because a line's end point stays unpainted.
void type3Ring(DrawContext& cx, const Ring& ring) {
  const int w = cx.W(), h = cx.H();
  frame(cx, 1, 2, w - 2, h - 4, ring.p);
  line(cx, 2, h - 2, w - 2, h - 2, ring.q);
  line(cx, 2, 1, w - 2, 1, ring.r);
  line(cx, 1, 2, w - 1, 2, ring.s);
  line(cx, 2, 3, 2, h - 3, ring.t);
  line(cx, w - 3, 3, w - 3, h - 3, ring.t);
}

// The resting bevel when neither hovered nor focused: bottom and right rows darken from SoftTone,
// while the top rows lighten. Lines drawn later paint over the ends of earlier ones, so the order
// decides each corner pixel.
void type3Edges(DrawContext& cx) {
  const int w = cx.W(), h = cx.H();
  const gdi::ColorRef soft = cx.tones.SoftTone;
  line(cx, 2, h - 2, w - 2, h - 2, cx.offP(soft, -48));
  line(cx, 1, h - 3, w - 2, h - 3, cx.offP(soft, -32));
  line(cx, w - 2, 2, w - 2, h - 2, cx.offP(soft, -36));
  line(cx, w - 3, 3, w - 3, h - 3, cx.offP(soft, -24));
  line(cx, 2, 1, w - 2, 1, cx.offP(soft, 16));
  line(cx, 1, 2, w - 2, 2, cx.offP(soft, 10));
  line(cx, 1, 2, 1, h - 2, cx.offP(soft, -5));
  line(cx, 2, 3, 2, h - 3, cx.offP(soft, -10));
}

void type3(DrawContext& cx, Look look) {
  const int w = cx.W(), h = cx.H();
  const gdi::ColorRef soft = cx.tones.SoftTone;
  switch (look) {
    case Look::Disabled:
      fill(cx, 0, 0, w, h, cx.offP(soft, -24));
      // The caption comes before the frame, so the frame and corners overlay any caption pixels at
      // the edges.
      drawCaption(cx, 5);
      frame(cx, 0, 0, w, h, cx.offP(soft, -84));
      corners(cx, cx.offP(soft, -72));
      break;
    case Look::Normal: {
      // The ramp darkens SoftTone row by row. For example, with h = 20, row 20 is offset by -25.
      ramp(cx, soft, 25, true);
      drawCaption(cx, overCaptionState(cx));
      type3Frame(cx);
      // The focus ring appears for focus or for the default button, and only with ShowFocusRect
      // set.
      const bool focusRing = cx.in.showFocusRect && (cx.in.hasFocus || cx.in.isDefault);
      if (cx.in.isOver)
        type3Ring(cx, kHoverRing);
      else if (focusRing)
        type3Ring(cx, kFocusRing);
      else
        type3Edges(cx);
      break;
    }
    case Look::Pressed: {
      // The ramp upside down, from a darker base: light at the bottom.
      const gdi::ColorRef b = cx.offP(soft, -32);
      // Row h-i takes the offset of row i. With h = 25, row 24 gets -1 and row 0 gets -25, so the
      // darkest row is at the top.
      for (int i = 1; i <= h; ++i) line(cx, 0, h - i, w, h - i, cx.offP(b, rampOffset(25, h, i)));
      drawCaption(cx, 2);
      type3Frame(cx);
      // These edges mirror type3Edges: bottom and right lighten from b, while top and left darken.
      line(cx, 2, h - 2, w - 2, h - 2, cx.offP(b, 16));
      line(cx, 1, h - 3, w - 2, h - 3, cx.offP(b, 10));
      line(cx, w - 2, 2, w - 2, h - 2, cx.offP(b, 5));
      line(cx, w - 3, 3, w - 3, h - 3, soft);
      line(cx, 2, 1, w - 2, 1, cx.offP(b, -32));
      line(cx, 1, 2, w - 2, 2, cx.offP(b, -24));
      line(cx, 1, 2, 1, h - 2, cx.offP(b, -32));
      line(cx, 2, 2, 2, h - 2, cx.offP(b, -22));
      break;
    }
  }
}

// A dark border and corners, then highlight lines at row and column 2 and back-tone and shadow
// lines at the bottom and right. The single dots fill pixels that the lines leave unpainted as end
// points.
void type4Frame(DrawContext& cx) {
  const TombolTones& t = cx.tones;
  const int w = cx.W(), h = cx.H();
  frame(cx, 0, 0, w, h, t.DarkTone);
  corners(cx, t.DarkTone);
  line(cx, 1, 2, 2, 0, t.BackTone);
  line(cx, 3, 2, w - 3, 2, t.HighlightTone);
  line(cx, 2, 2, 2, h - 3, t.HighlightTone);
  dot(cx, 3, 3, t.HighlightTone);
  line(cx, w - 3, 1, w - 3, h - 3, t.BackTone);
  line(cx, 1, h - 3, w - 3, h - 3, t.BackTone);
  dot(cx, w - 4, h - 4, t.BackTone);
  line(cx, w - 2, 2, w - 2, h - 2, t.ShadowTone);
  line(cx, 2, h - 2, w - 2, h - 2, t.ShadowTone);
  dot(cx, w - 3, h - 3, t.ShadowTone);
}

void type4(DrawContext& cx, Look look) {
  // Not const: the pressed look writes SoftTone.
  TombolTones& t = cx.tones;
  const int w = cx.W(), h = cx.H();
  switch (look) {
    case Look::Disabled:
    case Look::Normal:
      fill(cx, 1, 1, w - 2, h - 2, t.LightTone);
      // Disabled and normal share the plate and frame; only the caption state differs, 3 for
      // disabled.
      drawCaption(cx, look == Look::Disabled ? 3 : overCaptionState(cx));
      type4Frame(cx);
      break;
    case Look::Pressed: {
      const gdi::ColorRef well = cx.off(t.ShadowTone, -16);
      fill(cx, 1, 1, w - 2, h - 2, well);
      // The caption's relief takes its colour from the soft tone: the well's, for
      // this caption only.
      t.SoftTone = well;
      drawCaption(cx, 2);
      // SoftTone is then set from BackTone rather than restored from a saved value. cx.tones is
      // this drawing's own copy, so the change does not reach the control.
      t.SoftTone = cx.off(t.BackTone, 48);
      const gdi::ColorRef deep = cx.off(t.ShadowTone, -64);
      const gdi::ColorRef mid = cx.off(t.ShadowTone, -32);
      // Three nested rings darken inward: DarkTone outside, then ShadowTone -64, then ShadowTone
      // -32.
      frame(cx, 0, 0, w, h, t.DarkTone);
      frame(cx, 1, 1, w - 2, h - 2, deep);
      frame(cx, 2, 2, w - 4, h - 4, mid);
      dot(cx, 2, 2, deep);
      dot(cx, 3, 3, mid);
      corners(cx, t.DarkTone);
      line(cx, w - 3, 1, w - 3, h - 3, t.ShadowTone);
      line(cx, 1, h - 3, w - 2, h - 3, t.ShadowTone);
      dot(cx, w - 4, h - 4, t.ShadowTone);
      line(cx, w - 2, 3, w - 2, h - 2, well);
      line(cx, 3, h - 2, w - 2, h - 2, well);
      line(cx, w - 2, h - 3, w - 4, h - 1, mid);
      dot(cx, 2, h - 2, mid);
      dot(cx, w - 2, 2, mid);
      break;
    }
  }
}

void type5(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  const int w = cx.W(), h = cx.H();
  switch (look) {
    case Look::Disabled:
      // Disabled draws only caption state 4 and a shadow frame over the back fill drawTombol
      // painted.
      drawCaption(cx, 4);
      frame(cx, 0, 0, w, h, t.ShadowTone);
      break;
    case Look::Normal:
      fill(cx, 1, 1, w - 1, h - 1, cx.off(t.BackTone, 12));
      drawCaption(cx, overCaptionState(cx));
      // The highlight frame at (1, 1) and the dark frame at (0, 0) are each w-1 by h-1, shifted
      // one pixel apart. The dark one is drawn second, so it covers the highlight where they
      // cross.
      frame(cx, 1, 1, w - 1, h - 1, t.HighlightTone);
      frame(cx, 0, 0, w - 1, h - 1, cx.off(t.ShadowTone, -26));
      dot(cx, 1, h - 2, cx.off(t.ShadowTone, 26));
      dot(cx, w - 2, 1, cx.off(t.ShadowTone, 26));
      // A frame around the caption stands in for the dotted focus rectangle.
      captionFocus(cx);
      break;
    case Look::Pressed:
      fill(cx, 1, 1, w - 2, h - 2, cx.off(t.ShadowTone, 16));
      frame(cx, 0, 0, w - 1, h - 1, cx.off(t.ShadowTone, -26));
      // The highlight lines sit on column w-1 and row h-1, just outside the dark frame, which
      // spans 0 to w-2.
      line(cx, w - 1, 1, w - 1, h, t.HighlightTone);
      line(cx, 1, h - 1, w - 1, h - 1, t.HighlightTone);
      // Pressed, the caption stays where it was, without relief.
      captionText(cx, cx.captionBox, t.ForeOverTone);
      captionFocus(cx);
      break;
  }
}

// A dark border, an inner ring one step darker than BackTone, and two-pixel highlight bands: rows
// 2 to 3 across the top and columns 2 to 3 down the left from row 4.
void type14Frame(DrawContext& cx) {
  const TombolTones& t = cx.tones;
  const int w = cx.W(), h = cx.H();
  frame(cx, 0, 0, w, h, cx.off(t.ShadowTone, -50));
  frame(cx, 1, 1, w - 2, h - 2, cx.off(t.BackTone, -9));
  fill(cx, 2, 2, w - 4, 2, t.HighlightTone);
  fill(cx, 2, 4, 2, h - 6, t.HighlightTone);
}

// The default button of type 14 writes its caption in bold.
void boldCaption(DrawContext& cx) {
  // The font and box are copied so that both can be put back. focusMark and later drawings then
  // see the regular ones again. Without layoutBoldCaption the regular box is kept for the bold
  // text.
  const gdi::Font regular = cx.dc.font();
  gdi::Font bold = regular;
  bold.bold = true;
  const gdi::Rect regularBox = cx.captionBox;
  if (cx.in.layoutBoldCaption) cx.captionBox = cx.in.layoutBoldCaption();
  cx.dc.selectFont(bold);
  drawCaption(cx, overCaptionState(cx));
  cx.dc.selectFont(regular);
  cx.captionBox = regularBox;
}

void type14(DrawContext& cx, Look look) {
  const TombolTones& t = cx.tones;
  const int w = cx.W(), h = cx.H();
  switch (look) {
    case Look::Disabled:
      // Disabled draws the frame before the caption, so the caption lies over it, the reverse of
      // the normal look. The ramp uses off, not offP.
      ramp(cx, t.HighlightTone, 58, false);
      type14Frame(cx);
      drawCaption(cx, 6);
      break;
    case Look::Normal:
      // Under the mouse, a flat LightTone fill replaces the ramp.
      if (cx.in.isOver)
        fill(cx, 0, 0, w, h, t.LightTone);
      else
        ramp(cx, t.HighlightTone, 58, false);
      if (cx.in.isDefault)
        boldCaption(cx);
      else
        drawCaption(cx, overCaptionState(cx));
      type14Frame(cx);
      focusMark(cx);
      break;
    case Look::Pressed:
      fill(cx, 1, 1, w, h, cx.off(t.BackTone, -9));
      frame(cx, 0, 0, w, h, cx.off(t.ShadowTone, -48));
      line(cx, 2, h - 2, w - 2, h - 2, t.HighlightTone);
      line(cx, w - 2, 2, w - 2, h - 1, t.HighlightTone);
      // The pressed look uses caption state 7 and draws its caption after the frame and highlight
      // lines.
      drawCaption(cx, 7);
      focusMark(cx);
      break;
  }
}

}  // namespace

// Any type other than 3, 4 and 5 draws as type 14; drawRecipe sends only 3, 4, 5 and 14 here.
void drawSkinnedType(DrawContext& cx, Look look) {
  switch (cx.type()) {
    case 3:
      type3(cx, look);
      break;
    case 4:
      type4(cx, look);
      break;
    case 5:
      type5(cx, look);
      break;
    default:
      type14(cx, look);
      break;
  }
}

}  // namespace tombol::detail
