#pragma once
// The site render-control (and the fuzz target that follows its path) gives a
// control: no window behind it, a pointer it can place over the control, and
// nothing that reacts to the control's announcements.

#include <QString>

#include <optional>

#include "platform/forms/usercontrol/user_control.h"
#include "platform/gdi/surface.h"

class ToolSite : public forms::ControlSite {
 public:
  forms::AmbientProperties ambient() const override {
    forms::AmbientProperties a;
    a.displayName = displayName;
    a.displayAsDefault = displayAsDefault;
    return a;
  }
  void propertyChanged(const QString&) override {}
  void raiseEvent(const QString&, forms::EventArgs&) override {}
  void refresh() override {}
  void windowRegionChanged(bool) override {}
  void sizeChanged() override {}
  // Every size change runs the control's resized(), as on a window once it has loaded
  // the control (the frame paints only then).
  bool runsResized(const forms::UserControl&) const override { return true; }
  void setCapture() override { captured = true; }
  void releaseCapture() override { captured = false; }
  bool hasCapture() const override { return captured; }
  gdi::Point cursorPosScreen() const override { return pointer; }
  gdi::Point screenToClient(gdi::Point s) const override { return s; }
  void setCursor(forms::CursorKind) override {}
  // There is no window behind the control: its container is a plain button-face area.
  std::optional<gdi::Surface> containerPixels(int width, int height) override {
    return gdi::Surface::create(width, height, containerColours().back);
  }

  QString displayName;
  bool displayAsDefault = false;
  gdi::Point pointer{-100000, -100000};
  bool captured = false;
};
