// Steps 9 and 10 of the repaint: the picture and the caption, placed by their
// alignments, drawn by state, greyed or engraved when asked or disabled, and the
// caption finally recoloured by its colour ramp.

#include "controls/tombol_tarvex/background_painter.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/gdi/rounding.h"

namespace tombol_tarvex {

namespace {

enum class Grey { ByRed, ByBlue };

// Positions in one direction: 0 start (a small inset), 1 centre, 2 end (5 from the
// far edge). `inset` is the 4 or 5 pixels of the start position; the start formula
// divides by the full extent, which adds a fraction below one for a box that fits.
int startPosition(int extent, int size, int inset) {
  return gdi::roundHalfEven(double(extent - size) / double(extent) + inset);
}
int centrePosition(int extent, int size) { return gdi::roundHalfEven(double(extent - size) / 2.0); }
int endPosition(int extent, int size) { return extent - size - 5; }

// Places a box by an alignment value (0 top, 1 left, 2 centre, 3 right, 4 bottom);
// false for any other value, which keeps the previous position.
bool placeBox(std::int32_t alignment, int w, int h, int inset, LayoutBox& box) {
  switch (alignment) {
    case 0:
      box.x = centrePosition(w, box.w);
      box.y = startPosition(h, box.h, inset);
      return true;
    case 1:
      box.x = startPosition(w, box.w, inset);
      box.y = centrePosition(h, box.h);
      return true;
    case 2:
      box.x = centrePosition(w, box.w);
      box.y = centrePosition(h, box.h);
      return true;
    case 3:
      box.x = endPosition(w, box.w);
      box.y = centrePosition(h, box.h);
      return true;
    case 4:
      box.x = centrePosition(w, box.w);
      box.y = endPosition(h, box.h);
      return true;
    default:
      return false;
  }
}

// Visits the box and one more column and row beyond it. A pixel equal to the raw
// BackColor value is kept (a desktop colour value keeps none).
void greyPass(gdi::DC& dc, const LayoutBox& box, gdi::OleColor keep, Grey by) {
  for (int px = box.x; px <= box.x + box.w; ++px)
    for (int py = box.y; py <= box.y + box.h; ++py) {
      const gdi::ColorRef c = dc.getPixel(px, py);
      if (c == keep || c == gdi::kInvalidColor) continue;
      const int g = by == Grey::ByRed ? gdi::redOf(c) : gdi::blueOf(c);
      dc.setPixel(px, py, gdi::rgb(g, g, g));
    }
}

}  // namespace

void TombolTarvex::paintPicture() {
  if (!props_.picture) {
    pictureBox_.w = 0;
    pictureBox_.h = 0;
    return;
  }
  forms::ControlSurface& s = surface();
  const int w = s.image().width();
  const int h = s.image().height();
  pictureBox_.w = props_.picture->width();
  pictureBox_.h = props_.picture->height();
  placeBox(props_.pictureAlignment, w, h, 4, pictureBox_);

  const LayoutBox& b = pictureBox_;
  gdi::DC& dc = s.hdc();
  if (!s.enabled()) {
    s.paintPicture(*props_.picture, b.x, b.y);
    greyPass(dc, b, props_.backColor, Grey::ByBlue);
  } else if (state_.pressed()) {
    s.paintPicture(*props_.picture, b.x + 1, b.y + 1);
  } else if (state_.hovered()) {
    s.paintPicture(*props_.picture, b.x, b.y);
    if (props_.buttonStyle == ButtonStyle::Shaded) s.paintPicture(*props_.picture, b.x - 1, b.y - 1);
  } else {
    s.paintPicture(*props_.picture, b.x, b.y);
    if (props_.pictureGray) greyPass(dc, b, props_.backColor, Grey::ByRed);
  }
}

void TombolTarvex::paintCaption() {
  forms::ControlSurface& s = surface();
  gdi::DC& dc = s.hdc();
  const int w = s.image().width();
  const int h = s.image().height();

  if (props_.captionAlignment >= 0 && props_.captionAlignment <= 4) {
    const gdi::Size extent = dc.textExtent(props_.caption);
    captionBox_.w = extent.cx;
    captionBox_.h = extent.cy;
    placeBox(props_.captionAlignment, w, h, 5, captionBox_);
  }

  const int cx = captionBox_.x;
  const int cy = captionBox_.y;
  auto draw = [&](gdi::OleColor colour, int dx, int dy) {
    s.setForeColor(colour);
    dc.textOut(cx + dx, cy + dy, props_.caption);
  };

  if (!s.enabled()) {
    constexpr gdi::OleColor kShadow = 0x80000010;
    constexpr gdi::OleColor kHighlight = 0x80000014;
    // The styles with light backgrounds of their own give the caption no raised copy.
    const ButtonStyle style = props_.buttonStyle;
    if (!(style == ButtonStyle::Etched || style == ButtonStyle::Flat || style == ButtonStyle::Ringed ||
          style == ButtonStyle::Tinted))
      draw(kHighlight, 1, 1);
    draw(kShadow, 0, 0);
  } else {
    // The pressed caption sits one pixel down and right; its effects move with it.
    const bool pressed = state_.pressed();
    const int shift = pressed ? 1 : 0;
    const gdi::OleColor text = pressed ? props_.foreColorPressed
                               : state_.hovered() ? props_.foreColorHover
                                                  : props_.foreColor;
    switch (props_.captionEffect) {
      case 0:
        draw(text, shift, shift);
        break;
      case 1:
        draw(props_.effectColor, shift - 1, shift - 1);
        draw(text, shift, shift);
        break;
      case 2:
        draw(props_.effectColor, shift + 1, shift + 1);
        draw(text, shift, shift);
        break;
      case 3:
        for (int i = -1; i <= 1; ++i)
          for (int j = -1; j <= 1; ++j) {
            draw(props_.effectColor, i + shift, j + shift);
            draw(text, shift, shift);
          }
        break;
      default:
        break;
    }
  }

  applyCaptionRamp();
}

void TombolTarvex::applyCaptionRamp() {
  // CaptionStyle 0 leaves the caption plain; 1 and 2 recolour it along a ramp.
  constexpr std::int32_t kHorizontalRamp = 1;
  constexpr std::int32_t kVerticalRamp = 2;
  const std::int32_t style = props_.captionStyle;
  if (style != kHorizontalRamp && style != kVerticalRamp) return;
  forms::ControlSurface& s = surface();
  gdi::DC& dc = s.hdc();
  const int w = s.image().width();
  const int h = s.image().height();

  // The ramp's far colour: a resting caption ramps towards the pressed colour too.
  const gdi::OleColor t = state_.pressed() ? props_.foreColorPressed
                          : state_.hovered() ? props_.foreColorHover
                                             : props_.foreColorPressed;
  const gdi::ColorRef from = gdi::resolveColour(props_.foreColor, gdi::Untranslatable::Unchanged);
  const gdi::ColorRef to = gdi::resolveColour(t, gdi::Untranslatable::Unchanged);
  const gdi::ColorRef f = s.foreColor();  // raw: a desktop colour matches no pixel

  // Horizontal: ForeColor at the control's left edge, T at its right edge.
  // Vertical: T at the top, ForeColor at the bottom.
  auto component = [&](int a, int b, double fraction) { return gdi::roundHalfEven(a + (b - a) * fraction); };
  const LayoutBox& c = captionBox_;
  for (int px = c.x; px <= c.x + c.w; ++px)
    for (int py = c.y; py <= c.y + c.h; ++py) {
      if (dc.getPixel(px, py) != f) continue;
      gdi::ColorRef a = from, b = to;
      double fraction = double(px) / w;
      if (style == kVerticalRamp) {
        a = to;
        b = from;
        fraction = double(py) / h;
      }
      dc.setPixel(px, py,
                  gdi::rgb(component(gdi::redOf(a), gdi::redOf(b), fraction),
                           component(gdi::greenOf(a), gdi::greenOf(b), fraction),
                           component(gdi::blueOf(a), gdi::blueOf(b), fraction)));
    }
}

}  // namespace tombol_tarvex
