#pragma once
// Shared pieces of the frame's tests: reference pictures, picture comparison, and a
// site that records what the control tells its host.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/user_control.h"
#include "platform/gdi/surface.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace xpframe_test {

// The reference picture `name` (without extension) from tests/xpframe/fixtures: the
// .ppm the reference renderer wrote, or its .png packing for large pictures.
QImage referencePicture(const QString& name);

// Empty when `actual` shows exactly `expected`; otherwise a description of the first
// differences (size, or up to a few pixels with both colours).
std::string pictureDifference(const gdi::Surface& actual, const QImage& expected);

// A site that records change notifications and events, and lets a test react to them.
class RecordingSite : public forms::ControlSite {
 public:
  QStringList changes;
  QStringList events;
  std::vector<forms::EventArgs> eventArgs;
  std::function<void(const QString&, forms::EventArgs&)> onEvent;

  forms::AmbientProperties ambient() const override { return {}; }
  void propertyChanged(const QString& name) override { changes << name; }
  void raiseEvent(const QString& name, forms::EventArgs& args) override {
    events << name;
    if (onEvent) onEvent(name, args);
    eventArgs.push_back(args);
  }
  void refresh() override {}
  void windowRegionChanged(bool) override {}
  void sizeChanged() override {}
  void setCapture() override {}
  void releaseCapture() override {}
  bool hasCapture() const override { return false; }
  gdi::Point cursorPosScreen() const override { return {}; }
  gdi::Point screenToClient(gdi::Point p) const override { return p; }
  void setCursor(forms::CursorKind) override {}
};

}  // namespace xpframe_test
