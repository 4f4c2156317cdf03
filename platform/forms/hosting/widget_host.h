#pragma once
// What the widget of a hosted user control asks of its host, beyond what the mouse
// asks (MouseTarget): whether the control is in use, its Enabled as screen readers
// are told it, where errors of its handlers go, the program's mouse, and the news
// that the widget is going first.

#include "platform/forms/input/mouse_target.h"

namespace forms {

class ErrorFunnel;
class MouseInput;

class WidgetHost : public MouseTarget {
 public:
  // Loaded and not unloaded: the control hears of focus, shows and hides.
  virtual bool live() const = 0;
  virtual bool enabled() const = 0;
  virtual ErrorFunnel& errors() const = 0;
  virtual MouseInput& mouse() const = 0;
  // The widget is being destroyed while the host lives on.
  virtual void widgetDestroyed() = 0;

 protected:
  ~WidgetHost() = default;
};

}  // namespace forms
