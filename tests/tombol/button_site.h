#pragma once
// A control site for the button's tests: it records what the button tells its host
// (announcements, events, refreshes, focus moves), and lets a test say whether the
// pointer is over the button, what the container looks like and whether the host
// shows the button as its default.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/forms/user_control.h"

struct RaisedEvent {
  QString name;
  forms::EventArgs args;
};

class ButtonSite : public forms::ControlSite {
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
  void raiseEvent(const QString& name, forms::EventArgs& args) override { events.push_back({name, args}); }
  void refresh() override { ++refreshes; }
  void windowRegionChanged(bool) override {}
  void sizeChanged() override {}
  void setCapture() override { captured = true; }
  void releaseCapture() override { captured = false; }
  bool hasCapture() const override { return captured; }
  gdi::Point cursorPosScreen() const override { return {}; }
  gdi::Point screenToClient(gdi::Point s) const override { return s; }
  void setCursor(forms::CursorKind) override {}
  bool cursorOverControl(const forms::ControlSurface&) const override { return pointerOver; }
  forms::ContainerColours containerColours() const override { return container; }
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
  void clear() {
    events.clear();
    announced.clear();
    refreshes = 0;
    focusMoves.clear();
    containerGrabs = 0;
  }

  QString displayName = QStringLiteral("Tombol1");
  gdi::Font ambientFont;
  bool userMode = true;
  bool displayAsDefault = false;
  bool pointerOver = false;
  forms::ContainerColours container{0x00336699, 0x00112233};
  std::optional<gdi::Surface> behind;
  const forms::ControlSurface* watched = nullptr;  // its height is noted while grabbing
  int heightWhileGrabbed = -1;
  int containerGrabs = 0;

  QStringList announced;
  std::vector<RaisedEvent> events;
  int refreshes = 0;
  bool captured = false;
  std::vector<bool> focusMoves;
};
