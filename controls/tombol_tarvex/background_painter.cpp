/*
 * Paints the button's background with GDI gradient fills and then applies the style rules.
 * paintBackgroundScheme first matches the surface's back style to the scheme, then fills the
 * surface with the state's solid colour or with one or two gradient rectangles. Those rectangles
 * run from BackColor to the state colour S. applyStyleRules then overwrites the three border
 * colours in the caller's properties. For styles 5 to 8, when the scheme is not Transparent, it
 * also paints the style's own gradients, which land over whatever the scheme painted if called
 * after it. Every fill goes through `vertex`, which resolves OLE colours and rounds coordinates.
 */
#include "controls/tombol_tarvex/background_painter.h"

#include <array>

#include "platform/gdi/rounding.h"

namespace tombol_tarvex {

namespace {

using gdi::GradientMode;

// Resolves system colours first; untranslatable ones come back unchanged. Coordinates round half
// to even, so 12.5 becomes 12 and 13.5 becomes 14. Each 8-bit channel moves into the high byte of
// the 16-bit TRIVERTEX field, so 0xC0 becomes 0xC000.
gdi::TriVertex vertex(double x, double y, gdi::OleColor colour) {
  const gdi::ColorRef c = gdi::resolveColour(colour, gdi::Untranslatable::Unchanged);
  gdi::TriVertex v;
  v.x = gdi::roundHalfEven(x);
  v.y = gdi::roundHalfEven(y);
  v.red = std::uint16_t(gdi::redOf(c) << 8);
  v.green = std::uint16_t(gdi::greenOf(c) << 8);
  v.blue = std::uint16_t(gdi::blueOf(c) << 8);
  v.alpha = 0;
  return v;
}

// One GradientFill with vertex 0 and vertex 1; the rectangle names vertex 1 as its
// upper-left and vertex 0 as its lower-right corner, and each vertex's colour lies
// at its own edge.
void fill(forms::ControlSurface& surface, GradientMode mode, gdi::TriVertex v0, gdi::TriVertex v1) {
  const std::array<gdi::TriVertex, 2> vertices = {v0, v1};
  const std::array<gdi::GradientRect, 1> rect = {gdi::GradientRect{1, 0}};
  surface.hdc().gradientFill(vertices, rect, mode);
}

// The style 7 and 8 fills run across the shapes that point up or down.
bool fillsRunHorizontally(ButtonShape shape) {
  // Only the four up- or down-pointing shapes qualify; the left- and right-pointing triangles and
  // arrows, like every other shape, get vertical fills.
  return shape == ButtonShape::TriangleUp || shape == ButtonShape::TriangleDown || shape == ButtonShape::ArrowUp ||
         shape == ButtonShape::ArrowDown;
}

// Style 5 and 6 backgrounds: one vertical fill, top colour at y = 0, bottom at y = H.
void verticalTopBottom(forms::ControlSurface& surface, double w, double h, gdi::OleColor top, gdi::OleColor bottom) {
  // The rectangle spans x from 0 to w and y from 0 to h. The top colour lies at y = 0 and the
  // bottom colour at y = h.
  fill(surface, GradientMode::Vertical, vertex(0, h, bottom), vertex(w, 0, top));
}

void style7Fills(forms::ControlSurface& surface, ButtonShape shape, double w, double h, gdi::OleColor light,
                 gdi::OleColor state) {
  if (fillsRunHorizontally(shape)) {
    // With w = 90, the first fill covers x 0 to 60, light at the left and the state colour at x
    // 60. The second covers x 45 to 115, state at 45 and light at 115, 25 pixels past the right
    // edge, and overlaps the first on x 45 to 60.
    fill(surface, GradientMode::Horizontal, vertex(w / 1.5, 0, state), vertex(0, h, light));
    fill(surface, GradientMode::Horizontal, vertex(w / 2, h, state), vertex(w + 25, 0, light));
  } else {
    // The vertical version works the same way on the height: with h = 30, the fills cover y 0 to
    // 20 and y 15 to 55.
    fill(surface, GradientMode::Vertical, vertex(0, h / 1.5, state), vertex(w, 0, light));
    fill(surface, GradientMode::Vertical, vertex(0, h / 2, state), vertex(w, h + 25, light));
  }
}

void style8Fills(forms::ControlSurface& surface, ButtonShape shape, double w, double h, gdi::OleColor state) {
  constexpr gdi::OleColor kWhite = 0x00FFFFFF;
  if (fillsRunHorizontally(shape)) {
    // With w = 60, the first fill runs from white at x -10, left of the surface, to the state
    // colour at x 60. The second starts at x 30 with the state colour and fades toward white at x
    // 80, so the right half ends partly whitened.
    fill(surface, GradientMode::Horizontal, vertex(w, 0, state), vertex(-w / 6, h, kWhite));
    fill(surface, GradientMode::Horizontal, vertex(w / 2, h, state), vertex(w / 3 + w, 0, kWhite));
  } else {
    // The vertical version does the same on the height, with white above the top edge at -h/6 and
    // at h/3 below the bottom edge.
    fill(surface, GradientMode::Vertical, vertex(0, h, state), vertex(w, -h / 6, kWhite));
    fill(surface, GradientMode::Vertical, vertex(0, h / 2, state), vertex(w, h / 3 + h, kWhite));
  }
}

void setBorderColours(ButtonProperties& p, gdi::OleColor rest, gdi::OleColor hover, gdi::OleColor pressed) {
  p.borderColor = rest;
  p.borderColorHover = hover;
  p.borderColorPressed = pressed;
}

}  // namespace


// The width and height come from the surface's image, so the gradients always match the current
// pixel size.
void paintBackgroundScheme(forms::ControlSurface& surface, const ButtonProperties& p, const ButtonState& state) {
  const double w = surface.image().width();
  const double h = surface.image().height();
  // The second gradient colour: pressed and resting buttons both use BackColorPressed.
  const gdi::OleColor s = state.isDown ? p.backColorPressed : state.over() ? p.backColorHover : p.backColorPressed;
  const gdi::OleColor back = p.backColor;

  const ButtonStyleColors scheme = p.buttonStyleColors;
  // Values outside 0 to 7 return before the back style is touched: the surface keeps its old back
  // style and nothing is painted.
  if (scheme < ButtonStyleColors::Transparent || scheme > ButtonStyleColors::LeftAndRight) return;
  // The surface shows itself again on a style change; only a real change is passed on.
  const forms::BackStyle style =
      scheme == ButtonStyleColors::Transparent ? forms::BackStyle::Transparent : forms::BackStyle::Opaque;
  if (surface.backStyle() != style) surface.setBackStyle(style);
  switch (scheme) {
    case ButtonStyleColors::Transparent:
      break;
    // Unlike the gradients, a resting solid button uses BackColor itself; a pressed one uses
    // BackColorPressed even while hovered.
    case ButtonStyleColors::Solid:
      // Setting the background colour fills the surface with it.
      surface.setBackColor(state.isDown ? p.backColorPressed : state.over() ? p.backColorHover : p.backColor);
      break;
    case ButtonStyleColors::LeftToRight:
      fill(surface, GradientMode::Horizontal, vertex(0, h, back), vertex(w, 0, s));
      break;
    case ButtonStyleColors::TopToBottom:
      fill(surface, GradientMode::Vertical, vertex(0, h, back), vertex(w, 0, s));
      break;
    case ButtonStyleColors::MiddleRow:
      // Two fills meet at h / 2. Because `vertex` rounds both shared edges the same way, h = 25
      // puts both at row 12 and the bands tile without a gap.
      fill(surface, GradientMode::Vertical, vertex(w, 0, back), vertex(0, h / 2, s));
      fill(surface, GradientMode::Vertical, vertex(0, h, back), vertex(w, h / 2, s));
      break;
    case ButtonStyleColors::TopAndBottom:
      fill(surface, GradientMode::Vertical, vertex(0, h / 2, back), vertex(w, 0, s));
      fill(surface, GradientMode::Vertical, vertex(0, h / 2, back), vertex(w, h, s));
      break;
    case ButtonStyleColors::MiddleColumn:
      // The same split along the width: each half runs from BackColor at its outer side to S at x
      // = w / 2.
      fill(surface, GradientMode::Horizontal, vertex(0, 0, back), vertex(w / 2, h, s));
      fill(surface, GradientMode::Horizontal, vertex(w, h, back), vertex(w / 2, 0, s));
      break;
    case ButtonStyleColors::LeftAndRight:
      fill(surface, GradientMode::Horizontal, vertex(w / 2, 0, back), vertex(0, h, s));
      fill(surface, GradientMode::Horizontal, vertex(w / 2, h, back), vertex(w, 0, s));
      break;
    default:
      break;
  }
}

// True for schemes 1 to 7. False for Transparent and for any unnamed value, which
// paintBackgroundScheme does not paint.
bool backgroundSchemeCoversSurface(const ButtonProperties& p) {
  return p.buttonStyleColors >= ButtonStyleColors::Solid && p.buttonStyleColors <= ButtonStyleColors::LeftAndRight;
}

// The border colours are written into the caller's properties on every call, so for styles 1 to 8
// any border colours set beforehand are replaced.
void applyStyleRules(forms::ControlSurface& surface, ButtonProperties& p, const ButtonState& state) {
  const double w = surface.image().width();
  const double h = surface.image().height();
  // Any scheme other than Transparent counts, unnamed ones too. For example, scheme 9 paints the
  // style's gradients even though paintBackgroundScheme painted nothing.
  const bool paintsBackground = p.buttonStyleColors != ButtonStyleColors::Transparent;
  // The enabled state is read from the surface, not from the properties.
  const bool enabled = surface.enabled();

  // The disabled looks of styles 6 to 8 belong to their backgrounds: a transparent
  // button keeps the style's ordinary border colour.
  switch (p.buttonStyle) {
    case ButtonStyle::Bevel:
    case ButtonStyle::LightEdge:
      setBorderColours(p, 0x80000015, 0x80000015, 0x80000014);
      break;
    case ButtonStyle::HoverEdge:
      // At rest the border takes the background colour.
      setBorderColours(p, p.backColor, 0x80000015, 0x80000014);
      break;
    case ButtonStyle::Etched:
      setBorderColours(p, 0x80000010, 0x80000010, 0x80000010);
      break;
    case ButtonStyle::Shaded:
      // The checks run pressed first, then hovered; disabled has no look of its own. At rest the
      // shade is BackColor at both ends, a flat fill.
      setBorderColours(p, kButtonFace, 0x00000000, 0x00000000);
      if (!paintsBackground) break;
      if (state.isDown)
        verticalTopBottom(surface, w, h, p.backColorPressed, 0x00A57F71);
      else if (state.over())
        verticalTopBottom(surface, w, h, p.backColorHover, 0x00AC9891);
      else
        verticalTopBottom(surface, w, h, p.backColor, p.backColor);
      break;
    case ButtonStyle::Flat:
      setBorderColours(p, 0x00000000, 0x00000000, 0x00000000);
      if (!paintsBackground) break;
      // There is no hover case. When disabled and not pressed, only the resting border changes;
      // the hover and pressed borders stay black.
      if (state.isDown)
        verticalTopBottom(surface, w, h, 0x00E0E6E6, p.backColor);
      else if (enabled)
        verticalTopBottom(surface, w, h, p.backColorPressed, p.backColor);
      else {
        verticalTopBottom(surface, w, h, 0x00DBE7E7, 0x00DBE7E7);
        p.borderColor = 0x008DABAB;
      }
      break;
    case ButtonStyle::Ringed:
      setBorderColours(p, 0x008F8F8E, 0x00B17F3C, 0x005C411D);
      if (!paintsBackground) break;
      // The cases run pressed, hovered, enabled and then disabled, which also replaces the resting
      // border colour.
      if (state.isDown)
        style7Fills(surface, p.buttonShape, w, h, 0x00F8ECD5, p.backColorPressed);
      else if (state.over())
        style7Fills(surface, p.buttonShape, w, h, 0x00FEFCF7, p.backColorHover);
      else if (enabled)
        style7Fills(surface, p.buttonShape, w, h, 0x00EFEFEF, p.backColor);
      else {
        style7Fills(surface, p.buttonShape, w, h, 0x00F4F4F4, 0x00F0F0F0);
        p.borderColor = 0x00B5B2AD;
      }
      break;
    case ButtonStyle::Tinted:
      setBorderColours(p, p.backColor, p.backColorHover, p.backColorPressed);
      if (!paintsBackground) break;
      if (state.isDown)
        style8Fills(surface, p.buttonShape, w, h, p.backColorPressed);
      else if (state.over())
        style8Fills(surface, p.buttonShape, w, h, p.backColorHover);
      else if (enabled)
        style8Fills(surface, p.buttonShape, w, h, p.backColor);
      else {
        // A disabled tinted button draws its border in the same colour as its fill.
        style8Fills(surface, p.buttonShape, w, h, 0x00A4B6B7);
        p.borderColor = 0x00A4B6B7;
      }
      break;
    default:  // None and values without a name: border colours and background stay
      break;
  }
}

}  // namespace tombol_tarvex
