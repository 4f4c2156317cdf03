#pragma once
// A control site for tests: it records what the button tells its host (property
// announcements, raised events, capture, cursor, refreshes) and lets the test place
// the pointer and choose design or run mode.

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/forms/user_control.h"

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
    return a;
  }
  void propertyChanged(const QString& name) override { announced << name; }
  void raiseEvent(const QString& name, forms::EventArgs& args) override { events.push_back({name, args}); }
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

  QStringList eventNames() const {
    QStringList names;
    for (const RaisedEvent& e : events) names << e.name;
    return names;
  }

  QString displayName = QStringLiteral("TombolTarvex1");
  gdi::Font ambientFont;
  bool userMode = true;
  gdi::Point pointer{-1000, -1000};  // client coordinates
  QStringList announced;
  std::vector<RaisedEvent> events;
  int refreshes = 0;
  bool captured = false;
  int captureCalls = 0;
  int releaseCalls = 0;
  std::vector<forms::CursorKind> cursors;
};
