#pragma once
// A hosted user control as the mouse sees it: the widget that shows it, whether it
// takes input now, where a point of its widget lies on it, and the control whose
// handlers the mouse runs. The host of a control on a window is one; MouseInput
// delivers to it and keeps it as the capture holder.

#include <QPoint>

class QWidget;

namespace forms {

class UserControl;

class MouseTarget {
 public:
  // nullptr once the widget is gone.
  virtual QWidget* targetWidget() const = 0;
  virtual UserControl& control() = 0;
  virtual const UserControl& control() const = 0;
  // Unloaded: the control gets no more input, even while the handler that unloaded
  // its window is still running.
  virtual bool detached() const = 0;
  // Loaded, not unloaded, and its surface enabled.
  virtual bool takesInput() const = 0;
  // Inside the control's window region and outside its see-through holes.
  virtual bool hitsControl(QPoint local) const = 0;

 protected:
  ~MouseTarget() = default;

 private:
  friend class MouseInput;
  bool clickArmed_ = false;  // a left press on the control may end in a click
};

}  // namespace forms
