// The paint pipeline: every property change and every input event redraws the whole
// button in this fixed order, later steps drawing over earlier ones.

#include <cstdint>

#include "controls/tombol_tarvex/background_painter.h"
#include "controls/tombol_tarvex/shapes/outline_dispatch.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/gdi/lattice_recolour.h"
#include "platform/gdi/rounding.h"

namespace tombol_tarvex {

namespace {
constexpr int kMinimumTwips = 375;
constexpr gdi::OleColor kBlack = 0x00000000;
}  // namespace

void TombolTarvex::repaint() {
  forms::ControlSurface& s = surface();
  // The pen goes back to the origin, where the rectangle border starts. The surface
  // is cleared only when the background leaves some of it unpainted.
  if (backgroundSchemeCoversSurface(props_))
    s.hdc().moveTo(0, 0);
  else
    s.cls();
  // The font object may have changed since it was given to the button.
  if (font_) s.setFont(*font_);
  const int twipsBefore[2] = {s.widthTwips(), s.heightTwips()};
  applySizeRules();
  // A size change ran a nested repaint, which moved the pen. The rectangle's border
  // starts from wherever the pen stands, so this run clears again before it draws;
  // otherwise a stray line would run from the nested run's last point.
  if (s.widthTwips() != twipsBefore[0] || s.heightTwips() != twipsBefore[1]) s.cls();
  applyHandCursor();
  if (props_.buttonType == 1 && props_.value) state_.isDown = true;  // a toggle that is on looks pressed
  paintBackgroundScheme(s, props_, state_);
  applyStyleRules(s, props_, state_);
  paintPicture();
  paintCaption();
  s.setMaskColor(s.backColor());
  s.setForeColor(state_.isDown ? props_.borderColorPressed
                 : state_.over() ? props_.borderColorHover
                                 : props_.borderColor);
  drawOutline();
  drawFocusDots();
  drawStyle4FocusRect();
  drawDropDownMark();
  s.setMaskPictureToImage();
  s.refresh();
}

void TombolTarvex::applySizeRules() {
  // Each size change resizes the surface, which runs a nested repaint at once; that
  // run finds the size already corrected and draws the button, then this one goes on.
  forms::ControlSurface& s = surface();
  if (s.widthTwips() < kMinimumTwips) s.setSizeTwips(kMinimumTwips, s.heightTwips());
  if (s.heightTwips() < kMinimumTwips) s.setSizeTwips(s.widthTwips(), kMinimumTwips);
  // Every shape but the two rectangles is square, its height following its width.
  const bool rectangular =
      props_.buttonShape == ButtonShape::Rectangle || props_.buttonShape == ButtonShape::RoundedRectangle;
  if (!rectangular && s.heightTwips() != s.widthTwips())
    s.setSizeTwips(s.widthTwips(), s.widthTwips());
}

void TombolTarvex::applyHandCursor() {
  if (props_.handPointer && (state_.hasFocus || (!state_.isDown && state_.over())))
    surface().setCursor(forms::CursorKind::Hand);
}

void TombolTarvex::drawOutline() {
  OutlineRenderer render = outlineRendererFor(props_.buttonShape);
  if (!render) return;
  OutlineTarget target{surface(),        state_,       props_.buttonStyle, props_.buttonStyleColors,
                       props_.focusRect, shapePoints_, focusPoints_,       regionMemo_};
  render(target);
}

void TombolTarvex::drawFocusDots() {
  // The styles that mark the focus with strokes of their own get no dots.
  const ButtonStyle style = props_.buttonStyle;
  if (style == ButtonStyle::Etched || style == ButtonStyle::Flat || style == ButtonStyle::Ringed) return;
  if (!props_.focusRect || !state_.hasFocus) return;
  forms::ControlSurface& s = surface();
  gdi::Surface& image = s.image();
  const int w = image.width();
  const int h = image.height();
  // The raw fore colour: a desktop colour value matches no pixel.
  const gdi::ColorRef f = s.foreColor();
  if (f > 0x00FFFFFFu) return;
  const std::uint32_t outline = gdi::toPixel(f);
  const std::uint32_t black = gdi::toPixel(kBlack);
  // Two lattices offset by one pixel each way give a checkerboard of the outline.
  for (int first : {3, 2}) gdi::recolourLattice(image, first, w - first, h - first, outline, black);
}

void TombolTarvex::drawStyle4FocusRect() {
  if (props_.caption.isEmpty() || props_.buttonStyle != ButtonStyle::Etched || !props_.focusRect || !state_.hasFocus)
    return;
  surface().setForeColor(0x00CC9999);
  const LayoutBox& c = captionBox_;
  surface().hdc().roundRect(c.x + c.w + 2, c.y + c.h + 2, c.x - 3, c.y - 2, 0, 0);
}

void TombolTarvex::drawDropDownMark() {
  if (props_.dropDown == DropDown::None) return;
  const int w = surface().image().width();
  const int h = surface().image().height();
  int ox = 0;
  int oy = 0;
  if (props_.dropDown == DropDown::Left) {
    ox = 2;
    oy = gdi::roundHalfEven(h / 2.0) - 8;
  } else if (props_.dropDown == DropDown::Right) {
    ox = w - 21;
    oy = gdi::roundHalfEven(h / 2.0) - 8;
  }
  surface().setForeColor(kBlack);
  gdi::DC& dc = surface().hdc();
  // Two stacked chevrons pointing down, each two pixels thick.
  struct Chevron {
    int x0, y0, x1, y1, x2, y2;
  };
  constexpr Chevron kChevrons[] = {
      {6, 5, 9, 8, 13, 4},
      {7, 5, 9, 7, 12, 4},
      {6, 9, 9, 12, 13, 8},
      {7, 9, 9, 11, 12, 8},
  };
  for (const Chevron& c : kChevrons) {
    dc.moveTo(ox + c.x0, oy + c.y0);
    dc.lineTo(ox + c.x1, oy + c.y1);
    dc.lineTo(ox + c.x2, oy + c.y2);
  }
}

}  // namespace tombol_tarvex
