#pragma once
// The window a control sits on, as its controls see it: its name, its top-level
// widget, the handlers of its controls' events, its ambient font and background
// colour, and the program-wide services. The Window implements it; controls and their
// builder need no more of it.

#include <QString>

#include "platform/forms/usercontrol/control_site.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

class QWidget;

namespace forms {

struct ProgramServices;

class ControlWindow {
 public:
  virtual const QString& name() const = 0;
  // The top-level widget (loads the window).
  virtual QWidget* widget() = 0;
  // Runs the handlers for (control name, event name).
  virtual void dispatch(const QString& controlName, int index, const QString& eventName, EventArgs& args) = 0;
  // The font the window's user controls see as their ambient font.
  virtual gdi::Font ambientFont() const = 0;
  // The window's background colour (BackColor; the desktop's button face by default).
  virtual gdi::OleColor backColor() const = 0;
  virtual const ProgramServices& services() const = 0;

 protected:
  ~ControlWindow() = default;
};

}  // namespace forms
