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
constexpr int kOverflowError = 6;
constexpr std::int16_t kPointerArrow = 1;
constexpr std::int16_t kPointerCustom = 99;
}  // namespace

Tombol::Tombol() : forms::UserControl(QString::fromLatin1(kClassName)) {
  overTimer_.setInterval(kOverTimerMilliseconds);
  QObject::connect(&overTimer_, &QTimer::timeout, [this] { overTimerTick(); });
}

Tombol::~Tombol() = default;

// --- methods ---------------------------------------------------------------------------

void Tombol::Refresh() {
  if (props_.buttonType == 11) captureBackground();
  makeTones();
  layOut();
  state_.canRedraw = true;
  redraw(state_.lastState, true);
}

// --- colours -----------------------------------------------------------------------------

void Tombol::setBackColor(gdi::OleColor v) {
  props_.backColor = v;
  if (designMode()) props_.backOver = v;
  makeTones();
  redraw(state_.lastState, true);
  announce("BCOL");
}

void Tombol::setBackOver(gdi::OleColor v) {
  props_.backOver = v;
  makeTones();
  redraw(state_.lastState, true);
  announce("BCOLO");
}

void Tombol::setForeColor(gdi::OleColor v) {
  props_.foreColor = v;
  if (designMode()) props_.foreOver = v;
  makeTones();
  redraw(state_.lastState, true);
  announce("FCOL");
}

void Tombol::setForeOver(gdi::OleColor v) {
  props_.foreOver = v;
  makeTones();
  redraw(state_.lastState, true);
  announce("FCOLO");
}

void Tombol::setMaskColor(gdi::OleColor v) {
  props_.maskColor = v;
  makeTones();
  redraw(state_.lastState, true);
  announce("MCOL");
}

void Tombol::setColorScheme(std::int32_t v) {
  props_.colorScheme = v;
  makeTones();
  redraw(kStateNormal, true);
  announce("COLTYPE");
}

void Tombol::setSoftBevel(bool v) {
  props_.softBevel = v;
  makeTones();
  redraw(state_.lastState, true);
  announce("SOFT");
}

// --- type, caption and font ---------------------------------------------------------------

void Tombol::setButtonType(std::int32_t v) {
  props_.buttonType = v;
  if (designMode() && v == 5) {
    gdi::Font f = surface().font();
    f.bold = true;
    surface().setFont(f);
  } else if (v == 11 && state_.canRedraw) {
    captureBackground();
  }
  runResizeSteps();
  announce("BTYPE");
}

void Tombol::setCaption(const QString& v) {
  props_.caption = v;
  updateAccessKey();
  layOut();
  redraw(kStateNormal, true);
  announce("TX");
}

void Tombol::setEnabled(bool v) {
  props_.enabled = v;
  redraw(kStateNormal, true);
  surface().setEnabled(v);
  announce("ENAB");
}

void Tombol::setFont(const gdi::Font& v) {
  surface().setFont(v);
  layOut();
  redraw(kStateNormal, true);
  announce("FONT");
}

namespace {
template <typename Change>
gdi::Font changed(gdi::Font f, Change change) {
  change(f);
  return f;
}
}  // namespace

// The single font attributes are not announced: the host sees the change as Font.
void Tombol::setFontBold(bool v) {
  surface().setFont(changed(font(), [v](gdi::Font& f) { f.bold = v; }));
  layOut();
  redraw(kStateNormal, true);
}

void Tombol::setFontItalic(bool v) {
  surface().setFont(changed(font(), [v](gdi::Font& f) { f.italic = v; }));
  layOut();
  redraw(kStateNormal, true);
}

void Tombol::setFontUnderline(bool v) {
  surface().setFont(changed(font(), [v](gdi::Font& f) { f.underline = v; }));
  layOut();
  redraw(kStateNormal, true);
}

std::int16_t Tombol::fontSize() const { return std::int16_t(std::nearbyint(font().size)); }

void Tombol::setFontSize(float v) {
  surface().setFont(changed(font(), [v](gdi::Font& f) { f.size = double(v); }));
  layOut();
  redraw(kStateNormal, true);
}

void Tombol::setFontName(const QString& v) {
  surface().setFont(changed(font(), [&v](gdi::Font& f) { f.name = v; }));
  layOut();
  redraw(kStateNormal, true);
}

// --- focus, pointer -----------------------------------------------------------------------

void Tombol::setShowFocusRect(bool v) {
  props_.showFocusRect = v;
  redraw(state_.lastState, true);
  announce("FOCUSR");
}

void Tombol::setMousePointer(std::int32_t v) {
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
    if (const auto hand = resources::loadProgramCursor(resources::kHandCursorId))
      surface().setCursorPicture(forms::CursorPicture{hand->image, {hand->hotX, hand->hotY}});
    surface().setMousePointer(forms::CursorKind(kPointerCustom));
  } else if (surface().cursorPicture()) {
    surface().setCursorPicture(std::nullopt);
    surface().setMouseIcon({});
    surface().setMousePointer(forms::CursorKind(kPointerArrow));
  }
  announce("HAND");
}

// --- pictures -------------------------------------------------------------------------------

void Tombol::setPictureNormal(gdi::Picture v) {
  props_.pictureNormal = std::move(v);
  measurePicture();
  layOut();
  redraw(state_.lastState, true);
  announce("PICN");
}

void Tombol::setPictureOver(gdi::Picture v) {
  props_.pictureOver = std::move(v);
  if (state_.isOver) redraw(state_.lastState, true);
  announce("PICO");
}

void Tombol::setPicturePosition(std::int32_t v) {
  props_.picturePosition = v;
  announce("PICPOS");
  layOut();
  redraw(state_.lastState, true);
}

void Tombol::setUseMaskColor(bool v) {
  props_.useMaskColor = v;
  if (props_.pictureNormal) redraw(state_.lastState, true);
  announce("UMCOL");
}

void Tombol::setUseGreyscale(bool v) {
  props_.useGreyscale = v;
  if (props_.pictureNormal) redraw(state_.lastState, true);
  announce("NGREY");
}

void Tombol::setSpecialEffect(std::int32_t v) {
  props_.specialEffect = v;
  redraw(state_.lastState, true);
  announce("FX");
}

// --- check-box mode ---------------------------------------------------------------------------

void Tombol::setCheckBoxBehaviour(bool v) {
  props_.checkBoxBehaviour = v;
  redraw(state_.lastState, true);
  announce("CHECK");
}

void Tombol::setValue(bool v) {
  props_.value = v;
  if (props_.checkBoxBehaviour) redraw(kStateNormal, true);  // pressed while Value is true
  announce("VALUE");
}

// --- lifecycle ----------------------------------------------------------------------------------

void Tombol::created() { state_.canRedraw = true; }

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

void Tombol::shown() {
  if (props_.buttonType == 11) captureBackground();
  state_.canRedraw = true;
  makeTones();
  redraw(kStateNormal, true);
}

void Tombol::hidden() { state_.canRedraw = false; }

void Tombol::ambientChanged() {
  if (props_.colorScheme == kSchemeCustom) return;
  makeTones();
  redraw(state_.lastState, true);
}

void Tombol::accessKeyPressed() {
  state_.lastButton = forms::mouse::kLeft;
  click();
}

void Tombol::terminated() {
  state_.canRedraw = false;
  overTimer_.stop();
  surface().setWindowRegion(std::nullopt, false);
  background_.reset();
}

// --- shared steps -------------------------------------------------------------------------------

void Tombol::updateAccessKey() {
  accessKey_ = computeAccessKey(props_.caption);
  surface().setAccessKeys(accessKey_.isNull() ? QString() : QString(accessKey_));
}

// Pictures are held in pixels already, so their size needs no unit conversion.
void Tombol::measurePicture() {
  layout_.picW = props_.pictureNormal ? props_.pictureNormal->width() : 0;
  layout_.picH = props_.pictureNormal ? props_.pictureNormal->height() : 0;
}

void Tombol::layOut() {
  layout_.layoutCaption(props_.caption, props_.picturePosition, props_.pictureNormal || props_.pictureOver,
                        measureWith(surface().hdc()));
}

}  // namespace tombol
