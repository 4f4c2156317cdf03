#pragma once
// A control site for benchmarks: the pointer rests at one point of the control and
// the site swallows every event, refresh and capture request, so that what is timed
// is the control's own work.

#include <QString>

#include <utility>

#include "platform/forms/usercontrol/user_control.h"

namespace bench_support {

struct RestingSiteSettings {
  gdi::Point pointer{10, 10};   // where the pointer rests, in the control's pixels
  bool holdsCapture = false;    // what the control hears when it asks for the capture
  QString displayName;          // the ambient name, empty for none
  QString fontName;             // the ambient font, empty for the default
};

class RestingSite : public forms::ControlSite {
 public:
  explicit RestingSite(RestingSiteSettings settings = {}) : settings_(std::move(settings)) {}

  forms::AmbientProperties ambient() const override {
    forms::AmbientProperties a;
    if (!settings_.displayName.isEmpty()) a.displayName = settings_.displayName;
    if (!settings_.fontName.isEmpty()) a.font.name = settings_.fontName;
    return a;
  }
  void propertyChanged(const QString&) override {}
  void raiseEvent(const QString&, forms::EventArgs&) override {}
  void refresh() override {}
  void windowRegionChanged(bool) override {}
  void sizeChanged() override {}
  void setCapture() override {}
  void releaseCapture() override {}
  bool hasCapture() const override { return settings_.holdsCapture; }
  gdi::Point cursorPosScreen() const override { return settings_.pointer; }
  gdi::Point screenToClient(gdi::Point s) const override { return s; }
  void setCursor(forms::CursorKind) override {}

 private:
  RestingSiteSettings settings_;
};

}  // namespace bench_support
