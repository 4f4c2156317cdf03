#pragma once
// A control site for tests: it records what a control tells its host (property
// announcements, raised events, refreshes, capture, cursors, focus moves) and lets
// the test place the pointer, choose design or run mode, say whether the host shows
// the control as its default and what its container looks like.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/forms/usercontrol/user_control.h"

namespace test_support {

struct RaisedEvent {
  QString name;
  forms::EventArgs args;
};

class RecordingSite : public forms::ControlSite {
 public:
  forms::AmbientProperties ambient() const override {
    forms::AmbientProperties a;
    a.displayName = displayName;
    a.font = ambientFont;
    a.userMode = userMode;
    a.displayAsDefault = displayAsDefault;
    return a;
  }
  void propertyChanged(const QString& name) override { announced << name; }
  void raiseEvent(const QString& name, forms::EventArgs& args) override {
    if (onEvent) onEvent(name, args);
    events.push_back({name, args});
  }
  void refresh() override { ++refreshes; }
  void windowRegionChanged(bool) override {}
  void sizeChanged() override {}
  void setCapture() override {
    captured = true;
    ++captureCalls;
  }
  void releaseCapture() override {
    captured = false;
    ++releaseCalls;
  }
  bool hasCapture() const override { return captured; }
  // The control's client area starts at (100, 200) on the screen.
  gdi::Point cursorPosScreen() const override { return {pointer.x + 100, pointer.y + 200}; }
  gdi::Point screenToClient(gdi::Point s) const override { return {s.x - 100, s.y - 200}; }
  void setCursor(forms::CursorKind kind) override { cursors.push_back(kind); }
  bool cursorOverControl(const forms::ControlSurface& surface) const override {
    return pointerOver ? *pointerOver : ControlSite::cursorOverControl(surface);
  }
  forms::ContainerColours containerColours() const override {
    return container ? *container : ControlSite::containerColours();
  }
  std::optional<gdi::Surface> containerPixels(int width, int height) override {
    ++containerGrabs;
    heightWhileGrabbed = watched ? watched->image().height() : -1;
    if (!behind) return std::nullopt;
    auto copy = gdi::Surface::create(width, height, 0);
    for (int y = 0; y < std::min(height, behind->height()); ++y)
      for (int x = 0; x < std::min(width, behind->width()); ++x) copy->at(x, y) = behind->at(x, y);
    return copy;
  }
  void moveFocus(bool forward) override { focusMoves.push_back(forward); }

  QStringList eventNames() const {
    QStringList names;
    for (const RaisedEvent& e : events) names << e.name;
    return names;
  }
  // Forgets what was recorded; the test's settings stay.
  void clear() {
    announced.clear();
    events.clear();
    refreshes = 0;
    captureCalls = 0;
    releaseCalls = 0;
    cursors.clear();
    focusMoves.clear();
    containerGrabs = 0;
  }

  // What the test sets.
  QString displayName;
  gdi::Font ambientFont;
  bool userMode = true;
  bool displayAsDefault = false;
  gdi::Point pointer{-1000, -1000};  // client coordinates
  // Whether the window under the pointer is the control's own; unset: the pointer
  // is tested against the control's surface.
  std::optional<bool> pointerOver;
  std::optional<forms::ContainerColours> container;  // unset: the desktop's colours
  std::optional<gdi::Surface> behind;                // the container's pixels, if any
  const forms::ControlSurface* watched = nullptr;    // its height is noted while grabbing
  // Runs on every raised event before it is recorded (to react to it, or change its arguments).
  std::function<void(const QString&, forms::EventArgs&)> onEvent;

  // What the control did.
  QStringList announced;
  std::vector<RaisedEvent> events;
  int refreshes = 0;
  bool captured = false;
  int captureCalls = 0;
  int releaseCalls = 0;
  std::vector<forms::CursorKind> cursors;
  std::vector<bool> focusMoves;
  int containerGrabs = 0;
  int heightWhileGrabbed = -1;
};

}  // namespace test_support
