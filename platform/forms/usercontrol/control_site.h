#pragma once
// What a user control needs from the place it sits in: a window's host, or a site of
// a test or a tool. The control and its surface call it; the site answers with the
// ambient properties, shows the surface, keeps the mouse capture and the cursor, and
// passes raised events on.
//
// The defaults of the optional answers are defined beside UserControl, which they
// read (user_control.cpp).

#include <QString>
#include <QVariantList>

#include <optional>

#include "platform/gdi/color.h"
#include "platform/gdi/font.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"

namespace forms {

class ControlSurface;
class UserControl;
enum class CursorKind;

// Arguments of a raised event, passed by reference: the host may change them.
using EventArgs = QVariantList;

struct AmbientProperties {
  QString displayName;
  gdi::Font font;
  bool userMode = true;          // false in design mode
  bool displayAsDefault = false;  // the host shows the control as its default button
};

// The colours of the container's own device context: its background and text colour,
// as a control that draws "in its parent's colours" reads them.
struct ContainerColours {
  gdi::ColorRef back = 0;
  gdi::ColorRef text = 0;
};

// What a control needs from the place it sits in.
class ControlSite {
 public:
  virtual ~ControlSite() = default;
  virtual AmbientProperties ambient() const = 0;
  virtual void propertyChanged(const QString& name) = 0;
  virtual void raiseEvent(const QString& name, EventArgs& args) = 0;
  virtual void refresh() = 0;  // show the surface's current image
  virtual void windowRegionChanged(bool redraw) = 0;
  virtual void sizeChanged() = 0;  // the control changed its own size
  virtual void setCapture() = 0;
  virtual void releaseCapture() = 0;
  virtual bool hasCapture() const = 0;
  virtual gdi::Point cursorPosScreen() const = 0;
  virtual gdi::Point screenToClient(gdi::Point screen) const = 0;
  virtual void setCursor(CursorKind kind) = 0;
  // OLEDrag: starts a drag with the control as its source; returns when it ends.
  virtual void startDrag() {}
  // The surface's enabled flag or mouse pointer changed (the host stops or resumes
  // input, and shows the new pointer).
  virtual void enabledChanged() {}
  virtual void mousePointerChanged() {}
  // The surface's access keys changed (the host listens for the new ones).
  virtual void accessKeysChanged() {}
  // Whether a size change of the control's surface runs its resized() now. By default
  // the control's own wish (UserControl::resizedOnEverySizeChange()).
  virtual bool runsResized(const UserControl& control) const;
  // WindowFromPoint(GetCursorPos()) is the control's own window. By default: the
  // pointer lies on the surface (inside its window region, when it has one).
  virtual bool cursorOverControl(const ControlSurface& surface) const;
  // The container's colours; by default the desktop's button face and button text.
  virtual ContainerColours containerColours() const;
  // The container's pixels behind the control: width x height from the control's
  // top-left corner, drawn without the control. nullopt when there is no container.
  virtual std::optional<gdi::Surface> containerPixels(int width, int height) {
    (void)width, (void)height;
    return std::nullopt;
  }
  // Moves the keyboard focus to the next (or the previous) control in tab order, as
  // the keystrokes Tab and Shift+Tab would.
  virtual void moveFocus(bool forward) { (void)forward; }
};

}  // namespace forms
