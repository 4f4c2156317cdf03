// Tombol's mouse, keyboard and focus handlers and its hover timer. Each handler
// raises its own event first, then changes the look. A click needs the left button
// (or Space, or the access key); the right button only raises its mouse events.

#include "controls/tombol/access_key.h"
#include "controls/tombol/tombol.h"

namespace tombol {

namespace {
constexpr short kKeySpace = 32;
constexpr short kKeyLeft = 37;
constexpr short kKeyUp = 38;
constexpr short kKeyRight = 39;
constexpr short kKeyDown = 40;
}  // namespace

void Tombol::raiseMouseEvent(const char* name, short button, short shift, float x, float y) {
  forms::EventArgs args{button, shift, x, y};
  raiseEvent(QString::fromLatin1(name), args);
}

bool Tombol::isCursorOver() const { return site() && site()->cursorOverControl(surface()); }

// --- mouse ----------------------------------------------------------------------------------

void Tombol::mouseDown(short button, short shift, float x, float y) {
  raiseMouseEvent("MouseDown", button, shift, x, y);
  state_.lastButton = std::uint8_t(button);
  if (button != forms::mouse::kRight) redraw(kStatePressed, false);
}

void Tombol::mouseUp(short button, short shift, float x, float y) {
  raiseMouseEvent("MouseUp", button, shift, x, y);
  // The mouse taken for a double click is given back with its release; kept, every
  // later press anywhere on the window would land on this button.
  if (heldForDoubleClick_) {
    heldForDoubleClick_ = false;
    surface().releaseCapture();
  }
  if (button != forms::mouse::kRight) redraw(kStateNormal, false);
}

void Tombol::mouseMove(short button, short shift, float x, float y) {
  raiseMouseEvent("MouseMove", button, shift, x, y);
  if (button > forms::mouse::kLeft) return;
  if (!isCursorOver()) {
    redraw(kStateNormal, false);
    return;
  }
  if (button == 0 && !state_.isOver) {
    // The mouse has come in: from now on the timer watches for it to leave.
    overTimer_.start();
    state_.isOver = true;
    redraw(kStateNormal, true);
    raiseEvent(QStringLiteral("MouseOver"));
  } else if (button == forms::mouse::kLeft) {
    // Dragged back in with the button held: pressed again, drawn as hovered.
    state_.isOver = true;
    redraw(kStatePressed, false);
    state_.isOver = false;
  }
}

void Tombol::overTimerTick() {
  if (isCursorOver()) return;
  overTimer_.stop();
  state_.isOver = false;
  redraw(kStateNormal, true);
  raiseEvent(QStringLiteral("MouseOut"));
}

void Tombol::invertValueIfCheckBox() {
  // The user changed it, not a program: the host is not told.
  if (props_.checkBoxBehaviour) props_.value = !props_.value;
}

void Tombol::actAsClick() {
  if (state_.lastButton != forms::mouse::kLeft || !props_.enabled) return;
  invertValueIfCheckBox();
  redraw(kStateNormal, true);
  surface().refresh();
  raiseEvent(QStringLiteral("Click"));
}

void Tombol::click() { actAsClick(); }

// The second press of a double click arrives as the double click itself: it presses
// the button again and keeps the mouse, so that its release and click arrive as for
// a single click.
void Tombol::dblClick() {
  if (state_.lastButton != forms::mouse::kLeft) return;
  mouseDown(forms::mouse::kLeft, 0, 0.0f, 0.0f);
  surface().setCapture();
  heldForDoubleClick_ = true;
}

// --- keyboard ------------------------------------------------------------------------------

void Tombol::keyDown(short& keyCode, short& shift) {
  forms::EventArgs args{keyCode, shift};
  raiseEvent(QStringLiteral("KeyDown"), args);
  state_.lastKey = std::uint8_t(keyCode);
  switch (keyCode) {
    case kKeySpace: redraw(kStatePressed, false); break;
    case kKeyLeft:
    case kKeyUp:
      if (site()) site()->moveFocus(false);
      break;
    case kKeyRight:
    case kKeyDown:
      if (site()) site()->moveFocus(true);
      break;
    default: break;
  }
}

void Tombol::keyPress(short& keyAscii) {
  forms::EventArgs args{keyAscii};
  raiseEvent(QStringLiteral("KeyPress"), args);
}

void Tombol::keyUp(short& keyCode, short& shift) {
  forms::EventArgs args{keyCode, shift};
  raiseEvent(QStringLiteral("KeyUp"), args);
  // Only the release of the Space that was pressed last clicks.
  if (state_.lastKey != kKeySpace || keyCode != kKeySpace) return;
  invertValueIfCheckBox();
  redraw(kStateNormal, false);
  surface().refresh();
  raiseEvent(QStringLiteral("Click"));
}

// --- focus -----------------------------------------------------------------------------------

// With check-box behaviour the button stays in while its value is set.
forms::AccessibleDescription Tombol::accessibleDescription() const {
  return forms::AccessibleDescription::button(captionAsRead(props_.caption), state_.lastState == kStatePressed,
                                              props_.checkBoxBehaviour, props_.value);
}

void Tombol::gotFocus() {
  state_.hasFocus = true;
  if (props_.showFocusRect) state_.isOver = true;
  redraw(state_.lastState, true);
}

void Tombol::lostFocus() {
  state_.hasFocus = false;
  if (props_.showFocusRect) state_.isOver = false;
  redraw(state_.lastState, true);
}

}  // namespace tombol
