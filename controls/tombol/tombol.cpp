// Tombol's setters, methods and lifecycle notifications. Every setter stores its
// value, does its own steps and tells the host under the button's short persistence
// key; none validates its value.

#include "controls/tombol/tombol.h"

#include <cmath>
#include <limits>

#include "controls/tombol/access_key.h"
#include "platform/resources/program_cursors.h"

namespace tombol {

namespace {
// Raised by setMousePointer when the value does not fit in 16 bits.
constexpr int kOverflowError = 6;
constexpr std::int16_t kPointerArrow = 1;
// The pointer kind that shows the surface's cursor picture, used by the hand pointer.
constexpr std::int16_t kPointerCustom = 99;
}  // namespace

// The timer gets its interval and its timeout handler here but is not started; terminated stops
// it.
Tombol::Tombol() : forms::UserControl(QString::fromLatin1(kClassName)) {
  overTimer_.setInterval(kOverTimerMilliseconds);
  QObject::connect(&overTimer_, &QTimer::timeout, [this] { overTimerTick(); });
}

Tombol::~Tombol() = default;

// --- methods ---------------------------------------------------------------------------

void Tombol::Refresh() {
  // The background is captured first for type 11, whose look paints it. canRedraw is set just
  // before the last state is redrawn.
  if (props_.buttonType == 11) captureBackground();
  makeTones();
  layOut();
  state_.canRedraw = true;
  redraw(state_.lastState, true);
}

// --- the path of every change of a field ---------------------------------------------

void Tombol::applyChange(const PropertyTable::Row& row) {
  const ChangeSteps& steps = row.effect;
  // In design mode, the hover colour follows the plain colour: setting BackColor also sets
  // BackOver to the same value.
  if (designMode() && steps.hoverFollows == ChangeSteps::Follow::BackOver) props_.backOver = props_.backColor;
  if (designMode() && steps.hoverFollows == ChangeSteps::Follow::ForeOver) props_.foreOver = props_.foreColor;
  // The notice goes either before all the steps or after them, as announceFirst says.
  if (steps.announceFirst) announce(row.notice);
  // Measuring, the access key, tones and layout all run before the redraw, so the redraw sees
  // their results.
  if (steps.measurePicture) measurePicture();
  if (steps.accessKey) updateAccessKey();
  if (steps.tones) makeTones();
  if (steps.layout) layOut();
  if (steps.typeSteps) applyTypeSteps();
  redrawAfterChange(steps);
  // The surface is enabled or disabled only after the redraw.
  if (steps.enableSurface) surface().setEnabled(props_.enabled);
  if (!steps.announceFirst) announce(row.notice);
}

void Tombol::redrawAfterChange(const ChangeSteps& steps) {
  using Only = ChangeSteps::Only;
  // WithPicture needs a normal picture, WhileOver needs the mouse over the button, and AsCheckBox
  // needs check box behaviour.
  const bool wanted = steps.only == Only::Always || (steps.only == Only::WithPicture && props_.pictureNormal) ||
                      (steps.only == Only::WhileOver && state_.isOver) ||
                      (steps.only == Only::AsCheckBox && props_.checkBoxBehaviour);
  if (steps.redraw == ChangeSteps::Redraw::None || !wanted) return;
  // Redraw::Normal forces the normal look; any other redraw repeats the last state.
  redraw(steps.redraw == ChangeSteps::Redraw::Normal ? kStateNormal : state_.lastState, true);
}

void Tombol::applyTypeSteps() {
  // Type 5 in design mode makes the surface font bold. Type 11 captures its background only
  // outside that branch, and only once drawing is allowed.
  if (designMode() && props_.buttonType == 5) {
    gdi::Font f = surface().font();
    f.bold = true;
    surface().setFont(f);
  } else if (props_.buttonType == 11 && state_.canRedraw) {
    captureBackground();
  }
  // The resize steps run after every type change, whichever branch ran.
  runResizeSteps();
}

// Each setter passes its field and the new value to the property table and checks nothing itself.
void Tombol::setBackColor(gdi::OleColor v) { propertyTable().change(*this, &TombolProperties::backColor, v); }
void Tombol::setBackOver(gdi::OleColor v) { propertyTable().change(*this, &TombolProperties::backOver, v); }
void Tombol::setForeColor(gdi::OleColor v) { propertyTable().change(*this, &TombolProperties::foreColor, v); }
void Tombol::setForeOver(gdi::OleColor v) { propertyTable().change(*this, &TombolProperties::foreOver, v); }
void Tombol::setMaskColor(gdi::OleColor v) { propertyTable().change(*this, &TombolProperties::maskColor, v); }
void Tombol::setColorScheme(std::int32_t v) { propertyTable().change(*this, &TombolProperties::colorScheme, v); }
void Tombol::setSoftBevel(bool v) { propertyTable().change(*this, &TombolProperties::softBevel, v); }
void Tombol::setButtonType(std::int32_t v) { propertyTable().change(*this, &TombolProperties::buttonType, v); }
void Tombol::setCaption(const QString& v) { propertyTable().change(*this, &TombolProperties::caption, v); }
void Tombol::setEnabled(bool v) { propertyTable().change(*this, &TombolProperties::enabled, v); }
void Tombol::setShowFocusRect(bool v) { propertyTable().change(*this, &TombolProperties::showFocusRect, v); }
void Tombol::setPictureNormal(gdi::Picture v) {
  propertyTable().change(*this, &TombolProperties::pictureNormal, std::move(v));
}
void Tombol::setPictureOver(gdi::Picture v) {
  propertyTable().change(*this, &TombolProperties::pictureOver, std::move(v));
}
void Tombol::setPicturePosition(std::int32_t v) {
  propertyTable().change(*this, &TombolProperties::picturePosition, v);
}
void Tombol::setUseMaskColor(bool v) { propertyTable().change(*this, &TombolProperties::useMaskColor, v); }
void Tombol::setUseGreyscale(bool v) { propertyTable().change(*this, &TombolProperties::useGreyscale, v); }
void Tombol::setSpecialEffect(std::int32_t v) { propertyTable().change(*this, &TombolProperties::specialEffect, v); }
void Tombol::setCheckBoxBehaviour(bool v) { propertyTable().change(*this, &TombolProperties::checkBoxBehaviour, v); }
void Tombol::setValue(bool v) { propertyTable().change(*this, &TombolProperties::value, v); }

// --- kept on the surface -------------------------------------------------------------------

namespace {
template <typename Change>
gdi::Font changed(gdi::Font f, Change change) {
  change(f);
  return f;
}
}  // namespace

// The layout follows the font, because captions are measured with the surface's DC; the normal
// look is then redrawn.
void Tombol::applyFont(const gdi::Font& f) {
  surface().setFont(f);
  layOut();
  redraw(kStateNormal, true);
}

void Tombol::setFont(const gdi::Font& v) {
  applyFont(v);
  announce("FONT");
}

// The single font attributes are not announced: the host sees the change as Font.
void Tombol::setFontBold(bool v) { applyFont(changed(font(), [v](gdi::Font& f) { f.bold = v; })); }
void Tombol::setFontItalic(bool v) { applyFont(changed(font(), [v](gdi::Font& f) { f.italic = v; })); }
void Tombol::setFontUnderline(bool v) { applyFont(changed(font(), [v](gdi::Font& f) { f.underline = v; })); }
void Tombol::setFontSize(float v) { applyFont(changed(font(), [v](gdi::Font& f) { f.size = double(v); })); }
void Tombol::setFontName(const QString& v) { applyFont(changed(font(), [&v](gdi::Font& f) { f.name = v; })); }

// nearbyint rounds in the current mode (halves to even by default), so 9.5 gives 10 and 10.5 gives
// 10, before narrowing to 16 bits.
std::int16_t Tombol::fontSize() const { return std::int16_t(std::nearbyint(font().size)); }

void Tombol::setMousePointer(std::int32_t v) {
  // The range is -32768 to 32767; for example, 40000 raises the overflow error.
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    raiseError(kOverflowError, QStringLiteral("Overflow"));
  surface().setMousePointer(forms::CursorKind(std::int16_t(v)));
  announce("MPTR");
}

void Tombol::setMouseIcon(gdi::Picture v) {
  surface().setMouseIcon(std::move(v));
  announce("MICON");
}

// The hand is the program's own cursor resource 101. Turning it off goes back to the
// arrow only when the hand is showing: a button read from a definition without the
// hand keeps the pointer and icon the definition gave it.
void Tombol::setHandPointer(bool v) {
  props_.handPointer = v;
  if (v) {
    // If the cursor does not load, no picture is set, yet the pointer still switches to the custom
    // kind.
    if (const auto hand = resources::loadProgramCursor(resources::kHandCursorId))
      surface().setCursorPicture(forms::CursorPicture{hand->image, {hand->hotX, hand->hotY}});
    surface().setMousePointer(forms::CursorKind(kPointerCustom));
  } else if (surface().cursorPicture()) {
    surface().setCursorPicture(std::nullopt);
    surface().setMouseIcon({});
    surface().setMousePointer(forms::CursorKind(kPointerArrow));
  }
  // Announced in both branches, even when turning it off changed nothing.
  announce("HAND");
}

// --- lifecycle ----------------------------------------------------------------------------------

void Tombol::created() { state_.canRedraw = true; }

// buttonType and colorScheme are set before makeTones, which builds the tones from them. The
// caption is set before updateAccessKey and the font before layOut.
void Tombol::initProperties() {
  props_.enabled = true;
  surface().setEnabled(true);
  props_.showFocusRect = true;
  props_.useMaskColor = true;
  props_.caption = ambient().displayName;
  surface().setFont(ambient().font);
  props_.buttonType = kDefaultButtonType;
  props_.colorScheme = kSchemeSystem;
  makeTones();
  // A new button holds the plain colours its tones were made of.
  props_.backColor = props_.backOver = tones_.BackTone;
  props_.maskColor = kDefaultMaskColor;
  props_.foreColor = props_.foreOver = tones_.ForeTone;
  updateAccessKey();
  layOut();
  // The size a new button is placed with (its resize steps lay it out again).
  surface().setSizeTwips(kDefaultWidthTwips, kDefaultHeightTwips);
}

void Tombol::resized() { runResizeSteps(); }

// Type 11 captures its background before the redraw. The tones are remade, and the normal look is
// drawn.
void Tombol::shown() {
  if (props_.buttonType == 11) captureBackground();
  state_.canRedraw = true;
  makeTones();
  redraw(kStateNormal, true);
}

// Only created, shown and Refresh set canRedraw back.
void Tombol::hidden() { state_.canRedraw = false; }

void Tombol::ambientChanged() {
  // Custom tones come from the colour properties alone, so ambient changes leave them as they are.
  if (props_.colorScheme == kSchemeCustom) return;
  makeTones();
  redraw(state_.lastState, true);
}

void Tombol::accessKeyPressed() {
  // A left button is recorded so that the click is handled as a left click.
  state_.lastButton = forms::mouse::kLeft;
  click();
}

void Tombol::terminated() {
  state_.canRedraw = false;
  overTimer_.stop();
  // The window region is cleared and the captured background freed, along with stopping the timer.
  surface().setWindowRegion(std::nullopt, false);
  background_.reset();
}

// --- shared steps -------------------------------------------------------------------------------

void Tombol::updateAccessKey() {
  accessKey_ = computeAccessKey(props_.caption);
  // A null access key gives an empty key string.
  surface().setAccessKeys(accessKey_.isNull() ? QString() : QString(accessKey_));
}

// Pictures are held in pixels already, so their size needs no unit conversion.
void Tombol::measurePicture() {
  // No normal picture gives a size of 0; the over picture is never measured.
  layout_.picW = props_.pictureNormal ? props_.pictureNormal->width() : 0;
  layout_.picH = props_.pictureNormal ? props_.pictureNormal->height() : 0;
}

void Tombol::layOut() {
  // The layout is told whether either picture is set and measures with the surface's DC.
  layout_.layoutCaption(props_.caption, props_.picturePosition, props_.pictureNormal || props_.pictureOver,
                        measureWith(surface().hdc()));
}

}  // namespace tombol
