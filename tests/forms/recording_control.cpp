/*
 * Implements the test control's callbacks so that each one records a line in log, letting tests
 * compare the exact sequence of calls the runtime makes. Caption and Level are reachable by name
 * through property and setProperty. The property bag persists Caption, Level, TintColor and
 * Picture, each against the same default when read and written. paint fills the surface with tint.
 * resized can change the surface size from inside itself to exercise nested resizing. The drag
 * handlers can answer with a chosen effect through their reference parameters.
 */
#include "tests/forms/recording_control.h"

#include <QMimeData>

namespace forms_test {

// Any name other than Caption or Level gives an empty QVariant.
QVariant RecordingControl::property(const QString& name) const {
  if (name == u"Caption") return caption;
  if (name == u"Level") return level;
  return {};
}

// An unknown name returns false without notifying; a known name is stored first, then
// propertyChanged is called.
bool RecordingControl::setProperty(const QString& name, const QVariant& value) {
  if (name == u"Caption") caption = value.toString();
  else if (name == u"Level") level = value.toInt();
  else return false;
  propertyChanged(name);
  return true;
}

// The bag read is logged so its order relative to "init", "resized" and "shown" can be checked.
void RecordingControl::readProperties(const forms::PropertyBag& bag) {
  log << QStringLiteral("read");
  caption = bag.read(QStringLiteral("Caption"), QStringLiteral("Recorder")).toString();
  level = bag.read(QStringLiteral("Level"), 0).toInt();
  // The defaults passed here match those in writeProperties, so a write followed by a read keeps
  // every value.
  tint = bag.read(QStringLiteral("TintColor"), 0x8000000Fu).toUInt();
  picture = bag.read(QStringLiteral("Picture"), QVariant::fromValue(gdi::Picture())).value<gdi::Picture>();
}

void RecordingControl::writeProperties(forms::PropertyBag& bag) const {
  bag.write(QStringLiteral("Caption"), caption, QStringLiteral("Recorder"));
  bag.write(QStringLiteral("Level"), level, 0);
  bag.write(QStringLiteral("TintColor"), uint(tint), 0x8000000Fu);
  bag.write(QStringLiteral("Picture"), QVariant::fromValue(picture), QVariant::fromValue(gdi::Picture()));
}

void RecordingControl::paint() {
  surface().setBackColor(tint);
  surface().refresh();
}

// growTo is cleared before setSizePixels, so the nested resized() sees 0 and does not resize
// again. With growTo 40 the log shows the outer size, then "resized 40x40", then "resized
// returns".
void RecordingControl::resized() {
  log << QStringLiteral("resized %1x%2").arg(surface().image().width()).arg(surface().image().height());
  if (growTo > 0) {
    const int size = growTo;
    growTo = 0;
    surface().setSizePixels(size, size);  // runs resized() again, inside this one
    log << QStringLiteral("resized returns");
  }
  paint();
}

namespace {
// Joins the four mouse arguments with spaces, e.g. "1 0 5 5".
QString args(short b, short s, float x, float y) { return QStringLiteral("%1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y); }
}  // namespace

void RecordingControl::mouseDown(short button, short shift, float x, float y) {
  log << QStringLiteral("down ") + args(button, shift, x, y);
  if (captureOnPress) surface().setCapture();
}
void RecordingControl::mouseMove(short button, short shift, float x, float y) {
  log << QStringLiteral("move ") + args(button, shift, x, y);
}
void RecordingControl::mouseUp(short button, short shift, float x, float y) {
  log << QStringLiteral("up ") + args(button, shift, x, y);
}
void RecordingControl::click() {
  log << QStringLiteral("click");
  raiseEvent(QStringLiteral("Click"));
}
void RecordingControl::dblClick() { log << QStringLiteral("dblclick"); }

namespace {
// The drag data carries a QMimeData pointer; its text is logged, or "-" when the variant holds
// none.
QString dragText(const QVariant& data) {
  const auto* mime = data.value<QMimeData*>();
  return mime ? mime->text() : QStringLiteral("-");
}
}  // namespace

void RecordingControl::oleDragOver(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x,
                                   float& y, short& state) {
  log << QStringLiteral("dragover %1 %2 %3 %4 %5 %6 %7").arg(dragText(data)).arg(effect).arg(button).arg(shift).arg(x).arg(y).arg(state);
  // The default of -1 leaves the caller's effect as it was; any other value is written back
  // through the reference as the control's answer.
  if (acceptedEffect >= 0) effect = acceptedEffect;
}

void RecordingControl::oleDragDrop(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y) {
  log << QStringLiteral("drop %1 %2 %3 %4 %5 %6").arg(dragText(data)).arg(effect).arg(button).arg(shift).arg(x).arg(y);
  if (acceptedEffect >= 0) effect = acceptedEffect;
}

// The key handlers only log; their reference arguments are left unchanged.
void RecordingControl::keyDown(short& keyCode, short& shift) {
  log << QStringLiteral("keydown %1 %2").arg(keyCode).arg(shift);
}
void RecordingControl::keyPress(short& keyAscii) { log << QStringLiteral("keypress %1").arg(keyAscii); }
void RecordingControl::keyUp(short& keyCode, short& shift) { log << QStringLiteral("keyup %1 %2").arg(keyCode).arg(shift); }

}  // namespace forms_test
