// The redraw routine, the resize steps and the background capture of the
// transparent-looking type 11. The looks themselves come from the drawing module.

#include <algorithm>

#include "controls/tombol/tombol.h"

namespace tombol {

void Tombol::redraw(std::uint8_t state, bool force) {
  // A check box that is on always shows pressed.
  if (props_.checkBoxBehaviour && props_.value) state = kStatePressed;
  // Mouse moves that change neither the look nor the caption paint nothing.
  const bool same = props_.caption == state_.lastCaption && state == state_.lastState;
  if ((!force && same) || layout_.height == 0 || !state_.canRedraw) return;
  state_.lastState = state;
  state_.lastCaption = props_.caption;
  surface().cls();
  drawTombol(surface().hdc(), drawInput(), state);
  surface().refresh();
}

void Tombol::runResizeSteps() {
  if (state_.capturingBackground) return;
  const int w = surface().image().width(), h = surface().image().height();
  layout_.setClientSize(w, h, props_.buttonType);
  layOut();
  surface().setWindowRegion(buildRegion(props_.buttonType, w, h), true);
  if (h != 0) redraw(kStateNormal, true);
}

// The container draws the area while the button is zero-high, so that its pixels are
// what lies behind the button; the button then gets its height back. The copy is
// made on first need (also when the type becomes 11 after the button was shown), and
// keeps its first size, as a bitmap of the surface's depth would.
void Tombol::captureBackground() {
  const int w = layout_.width, h = layout_.height;
  if (!background_) background_ = gdi::Surface::create(w, h, 0);
  if (!background_ || !site()) return;
  state_.capturingBackground = true;
  const int widthTwips = surface().widthTwips();
  surface().setSizeTwips(widthTwips, 0);
  const std::optional<gdi::Surface> behind = site()->containerPixels(w, h);
  surface().setSizeTwips(widthTwips, h * forms::kTwipsPerPixel);
  state_.capturingBackground = false;
  if (!behind) return;
  const int cw = std::min(background_->width(), behind->width());
  const int ch = std::min(background_->height(), behind->height());
  for (int y = 0; y < ch; ++y) std::copy_n(behind->row(y), cw, background_->row(y));
}

// Scheme 4 reads the container's colours each time the tones are made.
ToneInputs Tombol::toneInputs() const {
  ToneInputs in;
  in.colorScheme = props_.colorScheme;
  in.buttonType = props_.buttonType;
  in.softBevel = props_.softBevel;
  in.backColor = props_.backColor;
  in.backOver = props_.backOver;
  in.foreColor = props_.foreColor;
  in.foreOver = props_.foreOver;
  in.maskColor = props_.maskColor;
  if (props_.colorScheme == kSchemeParent && site()) {
    const forms::ContainerColours parent = site()->containerColours();
    in.parentBack = parent.back;
    in.parentText = parent.text;
  }
  return in;
}

void Tombol::makeTones() { tones_ = computeTones(toneInputs()); }

TombolDrawInput Tombol::drawInput() const {
  TombolDrawInput in;
  in.tones = toneInputs();
  in.width = layout_.width;
  in.height = layout_.height;
  return in;
}

}  // namespace tombol
