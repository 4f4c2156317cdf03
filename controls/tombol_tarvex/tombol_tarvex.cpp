/*
 * Holds the button control's property setters, its defaults for a new button and its input
 * handling. Field setters pass their value to the property table, and applyChange announces the
 * change, applies a style or theme preset and repaints. Values kept by the surface (enabled, font,
 * mouse pointer and icon) are stored there and then go through announceAndRepaint. Input handlers
 * update state_ (isDown, isOver, hasFocus), repaint, and then raise the matching host event.
 */
#include "controls/tombol_tarvex/tombol_tarvex.h"

#include <limits>

#include "controls/tombol_tarvex/style_presets.h"

namespace tombol_tarvex {

namespace {
// The error number passed to raiseError when a mouse pointer value does not fit in 16 bits.
constexpr int kOverflowError = 6;
}

// font_ starts as a shared copy of the surface's current font, so it holds a font before any
// setter runs.
TombolTarvex::TombolTarvex()
    : forms::UserControl(QString::fromLatin1(kClassName)), font_(std::make_shared<gdi::Font>(surface().font())) {}

// --- setters -------------------------------------------------------------------------
// Every setter stores, tells the host, applies presets (only style and theme have
// them) and repaints; none validates its value. The fields go through the property
// table (button_persistence.cpp), the rest keep their own steps.

void TombolTarvex::applyChange(const PropertyTable::Row& row) {
  // The host hears of the change before any preset rewrites colours. A single repaint then covers
  // both the stored value and the preset.
  propertyChanged(QString::fromLatin1(row.notice));
  // Presets read the value already stored in props_, not a value passed in, so the store must
  // happen before this call.
  if (row.effect == Preset::Style) applyStylePreset(props_, props_.buttonStyle);
  if (row.effect == Preset::Theme) applyThemePreset(props_, props_.buttonTheme);
  repaint();
}

void TombolTarvex::announceAndRepaint(const char* name) {
  propertyChanged(QString::fromLatin1(name));
  repaint();
}

void TombolTarvex::setButtonShape(ButtonShape v) { propertyTable().change(*this, &ButtonProperties::buttonShape, v); }
void TombolTarvex::setButtonStyle(ButtonStyle v) { propertyTable().change(*this, &ButtonProperties::buttonStyle, v); }
void TombolTarvex::setButtonStyleColors(ButtonStyleColors v) {
  propertyTable().change(*this, &ButtonProperties::buttonStyleColors, v);
}
void TombolTarvex::setButtonTheme(std::int32_t v) {
  propertyTable().change(*this, &ButtonProperties::buttonTheme, v);
}
void TombolTarvex::setButtonType(std::int32_t v) { propertyTable().change(*this, &ButtonProperties::buttonType, v); }
void TombolTarvex::setCaptionAlignment(std::int32_t v) {
  propertyTable().change(*this, &ButtonProperties::captionAlignment, v);
}
void TombolTarvex::setCaptionEffect(std::int32_t v) {
  propertyTable().change(*this, &ButtonProperties::captionEffect, v);
}
void TombolTarvex::setCaptionStyle(std::int32_t v) {
  propertyTable().change(*this, &ButtonProperties::captionStyle, v);
}
void TombolTarvex::setDropDown(DropDown v) { propertyTable().change(*this, &ButtonProperties::dropDown, v); }
void TombolTarvex::setPictureAlignment(std::int32_t v) {
  propertyTable().change(*this, &ButtonProperties::pictureAlignment, v);
}
void TombolTarvex::setBackColor(gdi::OleColor v) { propertyTable().change(*this, &ButtonProperties::backColor, v); }
void TombolTarvex::setBackColorPressed(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::backColorPressed, v);
}
void TombolTarvex::setBackColorHover(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::backColorHover, v);
}
void TombolTarvex::setBorderColor(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::borderColor, v);
}
void TombolTarvex::setBorderColorPressed(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::borderColorPressed, v);
}
void TombolTarvex::setBorderColorHover(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::borderColorHover, v);
}
void TombolTarvex::setForeColor(gdi::OleColor v) { propertyTable().change(*this, &ButtonProperties::foreColor, v); }
void TombolTarvex::setForeColorPressed(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::foreColorPressed, v);
}
void TombolTarvex::setForeColorHover(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::foreColorHover, v);
}
void TombolTarvex::setEffectColor(gdi::OleColor v) {
  propertyTable().change(*this, &ButtonProperties::effectColor, v);
}
void TombolTarvex::setCaption(const QString& v) { propertyTable().change(*this, &ButtonProperties::caption, v); }
void TombolTarvex::setFocusRect(bool v) { propertyTable().change(*this, &ButtonProperties::focusRect, v); }
void TombolTarvex::setValue(bool v) { propertyTable().change(*this, &ButtonProperties::value, v); }
void TombolTarvex::setHandPointer(bool v) { propertyTable().change(*this, &ButtonProperties::handPointer, v); }
void TombolTarvex::setPicture(gdi::Picture v) {
  propertyTable().change(*this, &ButtonProperties::picture, std::move(v));
}
void TombolTarvex::setPictureGray(bool v) { propertyTable().change(*this, &ButtonProperties::pictureGray, v); }

void TombolTarvex::setEnabled(bool v) {
  // The enabled flag lives on the surface rather than in props_, so it bypasses the property table
  // and has no preset.
  surface().setEnabled(v);
  announceAndRepaint("Enabled");
}

void TombolTarvex::setFont(FontObject v) {
  font_ = std::move(v);
  // A null FontObject is stored, but it leaves the surface's font as it was.
  if (font_) surface().setFont(*font_);
  announceAndRepaint("Font");
}

void TombolTarvex::setMousePointer(std::int32_t v) {
  // The bounds are -32768 and 32767. The cast below keeps only 16 bits, so a value such as 40000
  // would otherwise become a negative short.
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    raiseError(kOverflowError, QStringLiteral("Overflow"));
  surface().setMousePointer(forms::CursorKind(std::int16_t(v)));
  announceAndRepaint("MousePointer");
}

void TombolTarvex::setMouseIcon(gdi::Picture v) {
  surface().setMouseIcon(std::move(v));
  announceAndRepaint("MouseIcon");
}

// --- creation ------------------------------------------------------------------------

void TombolTarvex::initProperties() {
  // A newly placed button is 1200 by 500 twips.
  surface().setSizeTwips(1200, 500);
  // The fields are set directly: a new button gets no presets. The border colours
  // are not set here and keep their start value, black.
  ButtonProperties fresh;
  // Copying the current border colours into the fresh set is what carries them through the reset.
  // Every other field takes the ButtonProperties default.
  fresh.borderColor = props_.borderColor;
  fresh.borderColorPressed = props_.borderColorPressed;
  fresh.borderColorHover = props_.borderColorHover;
  // A new button's caption is the host's display name for the control.
  fresh.caption = ambient().displayName;
  props_ = std::move(fresh);
  surface().setEnabled(true);
  gdi::Font f = surface().font();
  // Only the face name changes; size and the other attributes come from the surface's current
  // font.
  f.name = QStringLiteral("Tahoma");
  // font_ gets its own copy of f, and the surface is given the same font, so the two agree after
  // creation.
  font_ = std::make_shared<gdi::Font>(f);
  surface().setFont(f);
  repaint();
}

// --- input -----------------------------------------------------------------------------

void TombolTarvex::mouseDown(short button, short shift, float x, float y) {
  // The pressed look is set and drawn before the host's MouseDown handler runs.
  state_.isDown = true;
  repaint();
  forms::EventArgs args{button, shift, x, y};
  raiseEvent(QStringLiteral("MouseDown"), args);
}

void TombolTarvex::mouseUp(short button, short shift, float x, float y) {
  // Keep the mouse so that moves off the control still reach the move handler.
  if (!surface().hasCapture()) surface().setCapture();
  state_.isDown = false;
  repaint();
  forms::EventArgs args{button, shift, x, y};
  raiseEvent(QStringLiteral("MouseUp"), args);
}

void TombolTarvex::mouseMove(short button, short shift, float x, float y) {
  // The cursor position is read from the screen; x and y are passed to the host unchanged and play
  // no part in the hover test.
  const gdi::Point p = surface().screenToClient(surface().cursorPosScreen());
  if (!ambient().userMode) return;  // no hover tracking at design time

  // Both bounds are inclusive. With a scale width of 80, x = 80 still counts as inside and x = 81
  // does not.
  const bool inside = p.x >= 0 && p.x <= surface().scaleWidth() && p.y >= 0 && p.y <= surface().scaleHeight();
  // Capture is held while the cursor is inside, so the move that leaves the control still arrives
  // here and can clear the hover state.
  if (inside)
    surface().setCapture();
  else
    surface().releaseCapture();

  // A repaint happens only when the cursor crosses the edge. Crossing in either direction also
  // clears isDown, so a press dragged off the button is drawn released.
  if (inside != state_.over()) {
    state_.isOver = inside;
    state_.isDown = false;
    repaint();
  }
  forms::EventArgs args{button, shift, x, y};
  raiseEvent(QStringLiteral("MouseMove"), args);
}

void TombolTarvex::click() {
  // A toggle flips; the host is not told, since the user, not a program, changed it.
  if (props_.buttonType == 1) props_.value = !state_.isDown;
  repaint();
  raiseEvent(QStringLiteral("Click"));
}

// A double click leaves the button drawn pressed until a mouse up, a key up, a loss of focus or a
// hover change releases it.
void TombolTarvex::dblClick() {
  state_.isDown = true;
  repaint();
  raiseEvent(QStringLiteral("DblClick"));
}

namespace {
constexpr short kKeySpace = 32;
constexpr short kKeyEnter = 13;
}  // namespace

void TombolTarvex::keyDown(short& keyCode, short& shift) {
  // Space (32) and Enter (13) press the button; any other key only passes through to the host.
  if (keyCode == kKeySpace || keyCode == kKeyEnter) {
    state_.isDown = true;
    repaint();
  }
  forms::EventArgs args{keyCode, shift};
  raiseEvent(QStringLiteral("KeyDown"), args);
}

void TombolTarvex::keyPress(short& keyAscii) {
  forms::EventArgs args{keyAscii};
  raiseEvent(QStringLiteral("KeyPress"), args);
}

void TombolTarvex::keyUp(short& keyCode, short& shift) {
  // Any key release ends a keyboard or double-click press, not only Space or Enter.
  if (state_.isDown) {
    state_.isDown = false;
    repaint();
    // Releasing Enter still tells the host of a press at the origin, but the button
    // is drawn released, as after a click: nothing else would ever release it.
    if (keyCode == kKeyEnter) {
      forms::EventArgs args{short(0), short(0), 0.0f, 0.0f};
      raiseEvent(QStringLiteral("MouseDown"), args);
    }
  }
  // KeyUp is raised for every key, after the MouseDown that an Enter release raises above.
  forms::EventArgs args{keyCode, shift};
  raiseEvent(QStringLiteral("KeyUp"), args);
}

// A toggle button (type 1) is read as a check box that is ticked while it is in.
forms::AccessibleDescription TombolTarvex::accessibleDescription() const {
  return forms::AccessibleDescription::button(props_.caption, state_.isDown, props_.buttonType == 1, props_.value);
}

void TombolTarvex::gotFocus() {
  // Focus changes only the state and the drawing; no host event is raised here.
  state_.hasFocus = true;
  repaint();
}

// A key or mouse press whose release goes elsewhere (the press opened another window,
// or the user switched windows) must not leave the button drawn pressed.
void TombolTarvex::lostFocus() {
  state_.hasFocus = false;
  state_.isDown = false;
  repaint();
}

// Hiding clears the press without a repaint, so the button is drawn released the next time it is
// painted.
void TombolTarvex::hidden() { state_.isDown = false; }

void TombolTarvex::oleCompleteDrag(std::int32_t& effect) {
  // Each OLE drag handler passes its arguments, in order, as the host event of the same name. None
  // of them changes state_ or repaints.
  forms::EventArgs args{effect};
  raiseEvent(QStringLiteral("OLECompleteDrag"), args);
}

void TombolTarvex::oleDragDrop(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y) {
  forms::EventArgs args{data, effect, button, shift, x, y};
  raiseEvent(QStringLiteral("OLEDragDrop"), args);
}

void TombolTarvex::oleDragOver(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x,
                               float& y, short& state) {
  forms::EventArgs args{data, effect, button, shift, x, y, state};
  raiseEvent(QStringLiteral("OLEDragOver"), args);
}

void TombolTarvex::oleGiveFeedback(std::int32_t& effect, bool& defaultCursors) {
  forms::EventArgs args{effect, defaultCursors};
  raiseEvent(QStringLiteral("OLEGiveFeedback"), args);
}

void TombolTarvex::oleSetData(QVariant& data, short& dataFormat) {
  forms::EventArgs args{data, dataFormat};
  raiseEvent(QStringLiteral("OLESetData"), args);
}

void TombolTarvex::oleStartDrag(QVariant& data, std::int32_t& allowedEffects) {
  forms::EventArgs args{data, allowedEffects};
  raiseEvent(QStringLiteral("OLEStartDrag"), args);
}

}  // namespace tombol_tarvex
