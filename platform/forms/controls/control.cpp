/*
 * Keeps each control's position and size in twips and places its widget in pixels. Named access
 * goes through two tables: the extender table, shared by every kind and searched first, and the
 * kind's own table from ownProperties. property, setProperty and writeProperties all follow that
 * order, so an extender name such as "Left" shadows any own property with the same name. Events
 * raised by a control reach the window's dispatch through the program services' error guard.
 */
#include "platform/forms/controls/control.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <limits>

#include "platform/forms/definition/definition.h"
#include "platform/forms/controls/control_window.h"
#include "platform/forms/program/error_funnel.h"
#include "platform/forms/program/program_services.h"
#include "platform/forms/usercontrol/control_surface.h"
#include "platform/gdi/font.h"
#include "platform/gdi/surface.h"

namespace forms {

// Rounds halves away from zero; at 15 twips per pixel, 22 twips gives 1 pixel and 23 gives 2.
int twipsToPixels(int twips) { return int(std::lround(twips / double(kTwipsPerPixel))); }
int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

namespace {

// The properties every control has on its window, whatever its kind.
const PropertyTable<Control>& extenderProperties() {
  using C = Control;
  // Each position or size setter passes the current value of the other coordinate, so setting
  // Width keeps Height and setting Left keeps Top.
  static const PropertyTable<C> table = {
      {"Left", ValueType::Integer, 0, &C::left, [](C& c, const QVariant& v) { c.move(v.toInt(), c.top()); }},
      {"Top", ValueType::Integer, 0, &C::top, [](C& c, const QVariant& v) { c.move(c.left(), v.toInt()); }},
      {"Width", ValueType::Integer, 0, &C::width, [](C& c, const QVariant& v) { c.resize(v.toInt(), c.height()); }},
      {"Height", ValueType::Integer, 0, &C::height, [](C& c, const QVariant& v) { c.resize(c.width(), v.toInt()); }},
      {"Visible", ValueType::Boolean, true, &C::visible, &C::setVisible},
      {"Enabled", ValueType::Boolean, true, &C::enabled, &C::setEnabled},
  };
  return table;
}

}  // namespace

Control::Control(ControlWindow& window, Control* parent, QString name, int index)
    : window_(&window), parent_(parent), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

QString Control::displayName() const { return index_ < 0 ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_); }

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

// Stores the position directly and lets resize place the widget, so applyGeometry runs once.
void Control::setGeometry(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  resize(widthTwips, heightTwips);
}

void Control::applyGeometry() {
  // Controls without a widget still keep their twips, and the next geometry change places the
  // widget once there is one.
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

const PropertyTable<Control>& Control::ownProperties() const {
  // Kinds with no properties of their own share this empty table.
  static const PropertyTable<Control> none;
  return none;
}

QVariant Control::property(const QString& name) const {
  const PropertyRow<Control>* row = extenderProperties().find(name);
  // An own property is found only when the extender table has no row of that name.
  if (!row) row = ownProperties().find(name);
  return row ? row->get(*this) : QVariant();
}

QString Control::setProperty(const QString& name, const QVariant& value) {
  const PropertyRow<Control>* row = extenderProperties().find(name);
  if (!row) row = ownProperties().find(name);
  // Reached only when neither table has the name.
  if (!row) return QStringLiteral("unknown property \"%1\" of %2 \"%3\"").arg(name, kind(), displayName());
  return PropertyTable<Control>::assign(*row, *this, value);
}

void Control::writeProperties(PropertyBag& bag) const {
  extenderProperties().write(*this, bag);
  // Extender rows are written before the kind's own rows, giving the order the header promises.
  ownProperties().write(*this, bag);
}

void Control::raiseEvent(const QString& event) {
  QVariantList none;
  raiseEvent(event, none);
}

// Events of the standard controls come from Qt's signals and events; an error thrown
// by a handler must not run into Qt's event loop.
void Control::raiseEvent(const QString& event, QVariantList& args) {
  window_->services().errors.guarded([&] { window_->dispatch(name_, index_, event, args); });
}

}  // namespace forms
