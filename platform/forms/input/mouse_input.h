#pragma once
// The path of a mouse event, from Qt to a user control's handler. In order:
//
//  1. Qt sends the event to the widget under the pointer. The runtime's MouseInput
//     watches every event of the application first (eventFilter): it remembers where
//     the pointer was last seen (cursorPos(), the position controls ask for), and
//     while a control holds the mouse capture it sends the event to that control's
//     widget instead, in the widget's coordinates, and drops the original, as the
//     desktop does for the window that holds the capture.
//  2. The widget of a hosted control hands its mouse events here, with the control's
//     MouseTarget (mouse_target.h): press(), release(), doubleClick(), move(). A
//     control that takes no input (not loaded yet, unloaded, or its surface
//     disabled) gets nothing: the event is swallowed.
//  3. A press or a move over the control shows the surface's own mouse pointer
//     again, unless the control holds the capture: then the cursor it set (a hand
//     while hovering) stays.
//  4. The handlers run in the desktop's delivery order. A click is press
//     (mouseDown), release (mouseUp), click. Qt gives a widget the second press of a
//     double click only as a double-click event, so a double click is press, release,
//     click, double click (dblClick), release. Only the left button clicks; a quick
//     second press of another button is an ordinary press. A click needs the release
//     over the control (inside its window region, outside its see-through holes),
//     and a control that takes the mouse during its double click gets the click of
//     the following release, as for a single click.
//  5. A move outside the control's region (or in a see-through hole) belongs to what
//     lies below, unless the control holds the mouse (capture, or a button pressed
//     on it).
//  6. Capture: setCaptureHolder() makes a target the holder. On a desktop its widget
//     also grabs the pointer, so that moves outside the program's windows arrive;
//     the off-screen platform (tests, screenshots) has no pointer to grab. Releasing
//     frees the mouse whichever control holds it; hiding, disabling or unloading a
//     control releases its capture.
//  7. Hover polling: cursorOverControl() says whether the widget under the pointer
//     is the control's own. A window may hang over the edge of the screen; there the
//     platform knows no widget under the pointer, so the window itself is asked.

#include <QObject>
#include <QPoint>

#include "platform/forms/input/mouse_target.h"

class QMouseEvent;

namespace forms {

enum class CursorKind;

class MouseInput : public QObject {
 public:
  MouseInput();  // watches the application's events from now on
  ~MouseInput() override;
  MouseInput(const MouseInput&) = delete;
  MouseInput& operator=(const MouseInput&) = delete;

  // --- 1. where the pointer is ------------------------------------------------------------
  // The last mouse position seen by any window, in screen pixels.
  QPoint cursorPos() const;

  // --- 2-5. delivery to a hosted control ------------------------------------------------------
  void press(MouseTarget& target, QMouseEvent& event);
  void release(MouseTarget& target, QMouseEvent& event);
  void doubleClick(MouseTarget& target, QMouseEvent& event);
  void move(MouseTarget& target, QMouseEvent& event);

  // --- 3. cursor -------------------------------------------------------------------------
  // The surface's own mouse pointer on the control's widget.
  static void showSurfacePointer(MouseTarget& target);
  // A pointer the control sets now (SetCursor), until the next move or press that
  // shows the surface's own again.
  static void showPointer(MouseTarget& target, CursorKind kind);

  // --- 6. capture ------------------------------------------------------------------------
  MouseTarget* captureHolder() const { return capture_; }
  void setCaptureHolder(MouseTarget* target);
  void releaseCaptureOf(MouseTarget* target);  // no-op unless `target` holds it

  // --- 7. hover polling -----------------------------------------------------------------------
  bool cursorOverControl(const MouseTarget& target) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPoint lastPos_;
  bool seen_ = false;
  bool redirecting_ = false;
  MouseTarget* capture_ = nullptr;
};

}  // namespace forms
