#include "controls/tombol/drawing/tombol_draw.h"

#include "controls/tombol/drawing/draw_context.h"
#include "controls/tombol/drawing/picture_drawing.h"
#include "controls/tombol/drawing/recipe_notation.h"
#include "controls/tombol/drawing/type_recipes.h"

namespace tombol {

namespace {

// The DC belongs to the control's surface: what the drawing selects into it is put
// back afterwards, so that the surface's own pen, brush, colours and font survive.
class DcStateKeeper {
 public:
  explicit DcStateKeeper(gdi::DC& dc)
      : dc_(dc), pen_(dc.pen()), brush_(dc.brush()), text_(dc.textColor()), bkMode_(dc.bkMode()), font_(dc.font()) {
    // Captions and their relief are drawn over what lies beneath.
    dc_.setBkMode(gdi::BkMode::Transparent);
  }
  ~DcStateKeeper() {
    dc_.setBkMode(bkMode_);
    dc_.selectPen(pen_);
    dc_.selectBrush(brush_);
    dc_.setTextColor(text_);
    dc_.selectFont(font_);
  }
  DcStateKeeper(const DcStateKeeper&) = delete;
  DcStateKeeper& operator=(const DcStateKeeper&) = delete;

 private:
  gdi::DC& dc_;
  gdi::Pen pen_;
  gdi::Brush brush_;
  gdi::ColorRef text_;
  gdi::BkMode bkMode_;
  gdi::Font font_;
};

}  // namespace

TombolDrawResult drawTombol(gdi::DC& dc, const TombolDrawInput& input, int state) {
  if (input.checkBoxBehaviour && input.value) state = kStatePressed;
  DcStateKeeper keeper(dc);
  detail::DrawContext cx{dc, input, input.tones, state, input.captionState, input.captionBox};

  // Under the mouse, a control with custom colours draws every tone from its hover
  // back colour. The tones are this drawing's own copy, so nothing needs restoring.
  if (input.isOver && input.toneSource.colorScheme == kSchemeCustom) {
    ToneSource hover = input.toneSource;
    hover.backColor = input.toneSource.backOver;
    cx.tones = computeTones(hover);
  }

  detail::fill(cx, 0, 0, input.W, input.H, cx.tones.BackTone);
  if (!input.enabled) {
    detail::drawRecipe(cx, detail::Look::Disabled);
    detail::drawPictureState(cx, detail::kPictureDisabled);
  } else if (state == kStateNormal) {
    detail::drawRecipe(cx, detail::Look::Normal);
    detail::drawPictureState(cx, detail::kPictureNormal);
  } else if (state == kStatePressed) {
    detail::drawRecipe(cx, detail::Look::Pressed);
    detail::drawPictureState(cx, detail::kPicturePressed);
  }
  return TombolDrawResult{cx.captionState};
}

}  // namespace tombol
