// Painting the frame onto its persistent image: background gradient, header band
// with caption and icon, and the rounded border that also becomes the window shape.
#include <exception>

#include "controls/xpframe/xpframe_gradient.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/gdi/rounding.h"

namespace xpframe {

namespace {

// A colour that cannot be translated is drawn as all bits set: its three low bytes read
// as white in a gradient, and a brush receives it unchanged.
constexpr gdi::Untranslatable kUntranslatable = gdi::Untranslatable::AllBitsSet;

// The paint routines go on past a step that fails (a gradient without colour steps,
// a table too large to have): that part of the picture is simply not drawn.
template <typename Step>
void tryStep(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

int clampedSum(std::int64_t a, std::int64_t b) {
  const std::int64_t s = a + b;
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return int(s);
}

}  // namespace

void XPFrame::repaintFrame() {
  // A background that paints every pixel of the surface leaves nothing of a clear to
  // see, and the surface is large: it is only cleared when some of it may show.
  if (backgroundFillsSurface())
    surface().hdc().moveTo(0, 0);
  else
    surface().cls();
  paintBackground();
  if (props_.style == 0) paintHeader();
  paintBorder();
  surface().refresh();
}

bool XPFrame::backgroundFillsSurface() {
  forms::ControlSurface& s = surface();
  const int width = gdi::roundHalfEven(s.scaleWidth());
  const int height = gdi::roundHalfEven(s.scaleHeight());
  return width == s.image().width() && height == s.image().height() &&
         xpframe::gradientFillsArea(width, height, float(props_.backAngle));
}

void XPFrame::paintBackground() {
  forms::ControlSurface& s = surface();
  tryStep([&] {
    xpframe::drawGradient(s.hdc(), gdi::roundHalfEven(s.scaleWidth()), gdi::roundHalfEven(s.scaleHeight()),
                          gdi::resolveColour(props_.backLightColor, kUntranslatable),
                          gdi::resolveColour(props_.backDarkColor, kUntranslatable), float(props_.backAngle));
  });
}

void XPFrame::paintHeader() {
  forms::ControlSurface& s = surface();
  gdi::DC& dc = s.hdc();
  // The band covers the top HeaderHeight rows over the full width, over the background.
  tryStep([&] {
    xpframe::drawGradient(dc, gdi::roundHalfEven(s.scaleWidth()), props_.headerHeight,
                          gdi::resolveColour(props_.headerLightColor, kUntranslatable),
                          gdi::resolveColour(props_.headerDarkColor, kUntranslatable), float(props_.headerAngle));
  });
  if (props_.headerFont) s.setFont(*props_.headerFont);

  const gdi::Size text = dc.textExtent(props_.caption);
  s.setForeColor(gdi::resolveColour(props_.textColor, kUntranslatable));
  const int letterWidth = dc.textExtent(QStringLiteral("A")).cx;

  const int x = captionLeft(text.cx, letterWidth);
  const int y = gdi::roundHalfEven((double(props_.headerHeight) - text.cy) / 2.0);
  gdi::Rect box{x, y, clampedSum(x, text.cx), clampedSum(y, text.cy)};
  dc.drawText(props_.caption, box, 0);

  if (icon_.hasIcon()) icon_.blendOnto(dc, 2, 2);
}

int XPFrame::captionLeft(int textWidth, int letterWidth) const {
  const double width = surface().scaleWidth();
  switch (props_.captionAlignment) {
    case 2:  // centred
      return gdi::roundHalfEven((width - textWidth) / 2.0);
    case 0:  // left, after the icon when there is one
      return icon_.hasIcon() ? gdi::roundHalfEven(double(letterWidth) + props_.headerHeight) : letterWidth;
    default:  // right, one letter "A" in from the edge
      return gdi::roundHalfEven(width - textWidth - letterWidth);
  }
}

// The border is the ring between two rounded outlines one pixel apart; the outer
// outline becomes the window shape, so the corners outside it show what lies behind.
void XPFrame::paintBorder() {
  forms::ControlSurface& s = surface();
  const gdi::ColorRef colour = gdi::resolveColour(props_.borderColor, kUntranslatable);
  const int c = props_.curvature;
  const gdi::Region outer = gdi::Region::roundRect(0, 0, gdi::roundHalfEven(s.scaleWidth() + 1),
                                                   gdi::roundHalfEven(s.scaleHeight() + 1), c, c);
  const gdi::Region inner = gdi::Region::roundRect(1, 1, gdi::roundHalfEven(s.scaleWidth()),
                                                   gdi::roundHalfEven(s.scaleHeight()), c, c);
  const gdi::Region ring = gdi::Region::combine(outer, inner, gdi::CombineMode::Xor);
  s.hdc().fillRgn(ring, colour);
  s.setWindowRegion(outer, false);
}

}  // namespace xpframe
