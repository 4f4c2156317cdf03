// The redraw routine, the resize steps and the background capture of the
// transparent-looking type 11. The looks themselves come from the drawing module.

#include <algorithm>

#include "controls/tombol/tombol.h"

namespace tombol {

void Tombol::redraw(int state, bool force) {
  // A check box that is on always shows pressed.
  if (props_.checkBoxBehaviour && props_.value) state = kStatePressed;
  // Mouse moves that change neither the look nor the caption paint nothing.
  const bool same = props_.caption == state_.lastCaption && state == state_.lastState;
  if ((!force && same) || layout_.height == 0 || !state_.canRedraw) return;
  state_.lastState = std::uint8_t(state);
  state_.lastCaption = props_.caption;
  surface().cls();
  state_.captionState = std::uint8_t(drawTombol(surface().hdc(), drawInput(), state).captionState);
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
ToneSource Tombol::toneSource() const {
  ToneSource in;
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
    in.parentBackColor = parent.back;
    in.parentTextColor = parent.text;
  }
  return in;
}

void Tombol::makeTones() { tones_ = computeTones(toneSource()); }

TombolDrawInput Tombol::drawInput() {
  TombolDrawInput in;
  in.W = layout_.width;
  in.H = layout_.height;
  in.buttonType = props_.buttonType;
  in.tones = tones_;
  in.toneSource = toneSource();
  in.enabled = props_.enabled;
  in.isOver = state_.isOver;
  in.hasFocus = state_.hasFocus;
  in.showFocusRect = props_.showFocusRect;
  in.isDefault = ambient().displayAsDefault;
  in.checkBoxBehaviour = props_.checkBoxBehaviour;
  in.value = props_.value;
  in.captionState = state_.captionState;
  in.caption = props_.caption;
  in.focusBox = layout_.focusBox;
  in.captionBox = layout_.captionBox;
  // Type 14 shown as the default button writes its caption in bold, centred as a
  // bold caption would be laid out; the button's own font and layout stay as they are.
  in.layoutBoldCaption = [this] {
    gdi::DC& dc = surface().hdc();
    const gdi::Font normal = dc.font();
    gdi::Font bold = normal;
    bold.bold = true;
    dc.selectFont(bold);
    TombolLayout boldLayout = layout_;
    boldLayout.layoutCaption(props_.caption, props_.picturePosition, false, measureWith(dc));
    dc.selectFont(normal);
    return boldLayout.captionBox;
  };
  in.pictureNormal = TombolPicture(props_.pictureNormal);
  in.pictureOver = TombolPicture(props_.pictureOver);
  in.picX = layout_.picX;
  in.picY = layout_.picY;
  in.picW = layout_.picW;
  in.picH = layout_.picH;
  in.picturePosition = props_.picturePosition;
  in.specialEffect = props_.specialEffect;
  in.useMaskColor = props_.useMaskColor;
  in.useGreyscale = props_.useGreyscale;
  in.maskColor = props_.maskColor;
  in.background = background_ ? &*background_ : nullptr;
  return in;
}

}  // namespace tombol
