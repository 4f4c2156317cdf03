/*
 * Links a UserControl to its surface and optional site: the control is the surface's owner, so
 * size changes come back through surfaceResized, and setSite gives the same site to the surface.
 * Events, property changes and ambient queries go to the site; without one they are dropped or
 * defaulted.
 */
#include "platform/forms/usercontrol/user_control.h"

namespace forms {

UserControl::UserControl(QString className) : className_(std::move(className)), surface_(this) {}
UserControl::~UserControl() = default;

void UserControl::setSite(ControlSite* site) {
  site_ = site;
  surface_.setSite(site);
}

void UserControl::surfaceResized() {
  // Without a site, the control's own answer decides; the default site (next method) asks the
  // control the same thing.
  if (site_ ? site_->runsResized(*this) : resizedOnEverySizeChange()) resized();
}

bool ControlSite::runsResized(const UserControl& control) const { return control.resizedOnEverySizeChange(); }

bool ControlSite::cursorOverControl(const ControlSurface& surface) const {
  const gdi::Point p = screenToClient(cursorPosScreen());
  // A point outside the image is off the control before the region is consulted; with no region,
  // the whole rectangle counts.
  if (p.x < 0 || p.y < 0 || p.x >= surface.image().width() || p.y >= surface.image().height()) return false;
  const auto& region = surface.windowRegion();
  return !region || region->contains(p.x, p.y);
}

ContainerColours ControlSite::containerColours() const {
  return {gdi::systemColor(15).value_or(0), gdi::systemColor(18).value_or(0)};
}

QVariant UserControl::property(const QString&) const { return {}; }
bool UserControl::setProperty(const QString&, const QVariant&) { return false; }

void UserControl::propertyChanged(const QString& name) {
  if (site_) site_->propertyChanged(name);
}

void UserControl::raiseEvent(const QString& name, EventArgs& args) {
  if (site_) site_->raiseEvent(name, args);
}

AmbientProperties UserControl::ambient() const {
  // Off a site, only the display name is filled in (with the class name); every other field keeps
  // its default.
  if (site_) return site_->ambient();
  AmbientProperties a;
  a.displayName = className_;
  return a;
}

}  // namespace forms
