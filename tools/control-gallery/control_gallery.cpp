/*
 * Sets up the control gallery: it registers three control kinds, supplies the gallery picture and
 * the window definition by name, titles the program, and logs chosen events from three control
 * collections into a text box. The constructor must run before the window is loaded. window()
 * looks the window up in the runtime by name on every call. Once the window loads, the skinned
 * buttons and the log receive accessible names. screenshot shows the window, lets pending events
 * run, then saves a grab, returning an error message or an empty string.
 */
#include "tools/control-gallery/control_gallery.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

#include <exception>
#include <memory>

#include "controls/tombol/tombol.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/forms/forms.h"
#include "tools/control-gallery/gallery_definition.h"

namespace gallery {

namespace {

// What the log shows of each event; moves would bury everything else.
const char* const kLoggedEvents[] = {"Click",   "DblClick", "MouseDown", "MouseUp", "MouseOver",
                                     "MouseOut", "KeyDown",  "KeyUp",     "KeyPress"};
// Once the log holds more than this many lines, the oldest are dropped.
constexpr int kLogLines = 200;

// The skinned buttons show their shape number, or nothing but the picture: a screen
// reader names them by the shape and the style they show.
const char* const kShapeNames[kTarvexShapes] = {
    "Rectangle",      "Rounded rectangle", "Ellipse",    "Diamond",      "Triangle up", "Triangle left",
    "Triangle right", "Triangle down",     "Arrow up",   "Arrow left",   "Arrow right", "Arrow down"};
const char* const kStyleNames[kTarvexStyles] = {"flat", "gradient", "glass"};

// The index runs through shapes within each style. With twelve shapes, index 14 gives style 1 and
// shape 2, "Ellipse (gradient style)". Only index 0 adds " with picture".
QString tarvexButtonName(int index) {
  const int style = index / kTarvexShapes, shape = index % kTarvexShapes;
  const QString picture = index == 0 ? QStringLiteral(" with picture") : QString();
  return QStringLiteral("%1%2 (%3 style)").arg(QLatin1String(kShapeNames[shape]), picture, QLatin1String(kStyleNames[style]));
}

// Event arguments are shown as text in parentheses, for example "MouseUp(2, 2, 7, 8)"; an event
// with no arguments is shown by name alone.
QString describe(const QString& event, const forms::EventArgs& args) {
  if (args.isEmpty()) return event;
  QStringList values;
  for (const QVariant& v : args) values << v.toString();
  return QStringLiteral("%1(%2)").arg(event, values.join(QStringLiteral(", ")));
}

}  // namespace

ControlGallery::ControlGallery(forms::Runtime& runtime) : runtime_(runtime) {
  runtime.controlKinds().add(QStringLiteral("XPFrame"), [] { return std::make_unique<xpframe::XPFrame>(); });
  runtime.controlKinds().add(QStringLiteral("TombolTarvex"),
                              [] { return std::make_unique<tombol_tarvex::TombolTarvex>(); });
  runtime.controlKinds().add(QStringLiteral("Tombol"), [] { return std::make_unique<tombol::Tombol>(); });
  // Any key other than the gallery's picture key gets a null image.
  runtime.pictures().setProvider([](const QString& key) {
    return key == QLatin1String(kPictureKey) ? galleryPicture() : QImage();
  });
  runtime.definitions().setSource([](const QString& name) {
    // The window name is matched regardless of case; any other name gets an empty definition.
    return name.compare(QLatin1String(kWindowName), Qt::CaseInsensitive) == 0 ? galleryDefinition() : QString();
  });
  runtime.program().setTitle(QStringLiteral("Control gallery"));
  // Naming waits for the load, and each widget is checked first, because a control may have no
  // widget.
  window().onLoad([this] { nameForScreenReaders(); });
  subscribe(kTarvexButtons);
  subscribe(kTombolButtons);
  subscribe(kTombolExtras);
}

forms::Window& ControlGallery::window() { return runtime_.window(QString::fromLatin1(kWindowName)); }

void ControlGallery::show() { window().show(); }

void ControlGallery::nameForScreenReaders() {
  for (int index = 0; index < kTarvexShapes * kTarvexStyles; ++index)
    if (QWidget* button = window().control(QLatin1String(kTarvexButtons), index).widget())
      button->setAccessibleName(tarvexButtonName(index));
  if (QWidget* log = window().control(QLatin1String(kLog)).widget()) log->setAccessibleName(QStringLiteral("Events"));
}

// Subscriptions name a collection, so they cover every member of it.
void ControlGallery::subscribe(const char* collection) {
  for (const char* event : kLoggedEvents) {
    const QString name = QString::fromLatin1(event);
    // One handler covers the whole collection, and it receives the member's index; each log line
    // reads, for example, "collection(3): Click".
    window().on(QString::fromLatin1(collection), name, [this, collection, name](forms::EventArgs& args, int index) {
      append(QStringLiteral("%1(%2): %3").arg(QLatin1String(collection)).arg(index).arg(describe(name, args)));
    });
  }
}

void ControlGallery::append(const QString& line) {
  log_ << line;
  while (log_.size() > kLogLines) log_.removeFirst();
  // Newest first, so that the latest event is always in sight.
  QStringList shown(log_.rbegin(), log_.rend());
  // The newest line comes first, and lines are joined with CRLF.
  window().textBox(QString::fromLatin1(kLog)).setText(shown.join(QStringLiteral("\r\n")));
}

QString ControlGallery::screenshot(const QString& outPath) {
  try {
    show();
    // The controls paint on show and resize; let those events run before grabbing.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QPixmap picture = window().widget()->grab();
    // If the grab cannot be saved, the failure is reported as a message instead of being thrown.
    if (!picture.save(outPath)) return QStringLiteral("cannot write %1").arg(outPath);
    return {};
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

}  // namespace gallery
