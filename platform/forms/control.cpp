/*
 * Holds each control's position and size in twips and pushes them to its widget in pixels, along
 * with visibility and enabled state. Property access by name matches names case-insensitively,
 * first against the six extender properties and then against the kind's ownProperties, whose exact
 * spelling is what ownProperty and setOwnProperty receive. writeProperties pairs each value with
 * its default for the PropertyBag and turns enum indices into words. Events go to the window's
 * dispatch under the runtime's guard.
 */
#include "platform/forms/control.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <limits>

#include "platform/forms/definition.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window.h"
#include "platform/gdi/font.h"
#include "platform/gdi/surface.h"

namespace forms {

// Rounds to the nearest pixel with halves away from zero; at 15 twips per pixel, 22 twips gives
// 1.47 and so 1 pixel, and 23 gives 1.53 and so 2. A twip count that is not a multiple does not
// survive a round trip.
int twipsToPixels(int twips) { return int(std::lround(twips / double(kTwipsPerPixel))); }
int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

namespace {

struct ExtenderDescription {
  const char* name;
  ValueType type;
};
// setProperty searches these in this order; the type chooses how convertPropertyValue checks the
// incoming value.
const ExtenderDescription kExtender[] = {{"Left", ValueType::Integer},  {"Top", ValueType::Integer},
                                  {"Width", ValueType::Integer}, {"Height", ValueType::Integer},
                                  {"Visible", ValueType::Boolean}, {"Enabled", ValueType::Boolean}};

// Case-insensitive, so "left", "LEFT" and "Left" all name the same property.
bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

Control::Control(Window& window, Control* parent, QString name, int index)
    : window_(&window), parent_(parent), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

// An index of -1 gives the bare name; index 3 gives "Name(3)".
QString Control::displayName() const { return index_ < 0 ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_); }

// A control with no parent control sits directly in the window's widget.
QWidget* Control::containerWidget() const { return parent_ ? parent_->widget() : window_->widget(); }

void Control::move(int leftTwips, int topTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  applyGeometry();
}

void Control::resize(int widthTwips, int heightTwips) {
  // Negative sizes are clamped to 0, while the position may be negative.
  width_ = std::max(0, widthTwips);
  height_ = std::max(0, heightTwips);
  applyGeometry();
}

// Stores the position directly and lets resize place the widget, so applyGeometry runs once, not
// twice.
void Control::setGeometry(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  resize(widthTwips, heightTwips);
}

void Control::applyGeometry() {
  // A control may have no widget; the twips stay stored either way, and the next geometry change
  // places the widget once there is one.
  if (QWidget* w = widget())
    w->setGeometry(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_), twipsToPixels(height_));
}

void Control::setVisible(bool visible) {
  visible_ = visible;
  if (QWidget* w = widget()) w->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (QWidget* w = widget()) w->setEnabled(enabled);
}

QVariant Control::property(const QString& name) const {
  if (same(name, "Left")) return left();
  if (same(name, "Top")) return top();
  if (same(name, "Width")) return width();
  if (same(name, "Height")) return height();
  if (same(name, "Visible")) return visible();
  if (same(name, "Enabled")) return enabled();
  for (const PropertyDescription& desc : ownProperties())
    if (same(name, desc.name)) return ownProperty(QString::fromLatin1(desc.name));
  return {};
}

QString Control::setProperty(const QString& name, const QVariant& value) {
  for (const ExtenderDescription& desc : kExtender) {
    if (!same(name, desc.name)) continue;
    QVariant v;
    // Extender properties have no enum words, hence the empty list; a failed conversion is
    // reported with the property name in front of the reason.
    if (QString error = convertPropertyValue(desc.type, {}, value, v); !error.isEmpty())
      return QStringLiteral("%1 %2").arg(QString::fromLatin1(desc.name), error);
    const QString n = QString::fromLatin1(desc.name);
    // Each coordinate setter passes the current value of the other one, so changing Left keeps
    // Top.
    if (n == u"Left") move(v.toInt(), top());
    else if (n == u"Top") move(left(), v.toInt());
    else if (n == u"Width") resize(v.toInt(), height());
    else if (n == u"Height") resize(width(), v.toInt());
    else if (n == u"Visible") setVisible(v.toBool());
    else setEnabled(v.toBool());
    return {};
  }
  for (const PropertyDescription& desc : ownProperties()) {
    if (!same(name, desc.name)) continue;
    QVariant v;
    if (QString error = convertPropertyValue(desc.type, desc.words, value, v); !error.isEmpty())
      return QStringLiteral("%1 %2").arg(QString::fromLatin1(desc.name), error);
    setOwnProperty(QString::fromLatin1(desc.name), v);
    return {};
  }
  // Reached only when neither table has the name.
  return QStringLiteral("unknown property \"%1\" of %2 \"%3\"").arg(name, kind(), displayName());
}

void Control::writeProperties(PropertyBag& bag) const {
  bag.write(QStringLiteral("Left"), left(), 0);
  bag.write(QStringLiteral("Top"), top(), 0);
  bag.write(QStringLiteral("Width"), width(), 0);
  bag.write(QStringLiteral("Height"), height(), 0);
  bag.write(QStringLiteral("Visible"), visible(), true);
  bag.write(QStringLiteral("Enabled"), enabled(), true);
  for (const PropertyDescription& desc : ownProperties()) {
    const QString key = QString::fromLatin1(desc.name);
    QVariant value = ownProperty(key);
    QVariant def = desc.defaultValue;
    // The default must be a valid index into words, because it is looked up without a range check.
    if (desc.type == ValueType::Enum) {
      // Written as words; an out-of-range value stays a number.
      const int i = value.toInt();
      if (i >= 0 && i < int(desc.words.size())) value = QVariant::fromValue(EnumWord{QString::fromLatin1(desc.words[i])});
      def = QVariant::fromValue(EnumWord{QString::fromLatin1(desc.words[def.toInt()])});
    }
    bag.write(key, value, def);
  }
}

void Control::raiseEvent(const QString& event) {
  QVariantList none;
  raiseEvent(event, none);
}

// Events of the standard controls come from Qt's signals and events; an error thrown
// by a handler must not run into Qt's event loop.
void Control::raiseEvent(const QString& event, QVariantList& args) {
  Runtime& runtime = window_->runtime();
  // guarded runs the dispatch so that an exception from a handler is handled by the runtime rather
  // than passed to the Qt signal that raised the event.
  runtime.guarded([&] { window_->dispatch(name_, index_, event, args); });
}

}  // namespace forms
