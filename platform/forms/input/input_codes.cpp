/*
 * Turns Qt's mouse buttons, keyboard modifiers and key codes into the codes a user control's
 * handlers take; each function works on its argument alone.
 */
#include "platform/forms/input/input_codes.h"

#include <QKeyEvent>

#include "platform/forms/usercontrol/user_control.h"

namespace forms {

// Only left, right and middle have codes; any other button, Qt::NoButton included, gives 0.
short buttonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return mouse::kLeft;
    case Qt::RightButton: return mouse::kRight;
    case Qt::MiddleButton: return mouse::kMiddle;
    default: return 0;
  }
}

short buttonsCode(Qt::MouseButtons b) {
  // Example: left and right held together give kLeft | kRight; other buttons add nothing.
  return short((b & Qt::LeftButton ? mouse::kLeft : 0) | (b & Qt::RightButton ? mouse::kRight : 0) |
               (b & Qt::MiddleButton ? mouse::kMiddle : 0));
}

short shiftCode(Qt::KeyboardModifiers m) {
  return short((m & Qt::ShiftModifier ? shift::kShift : 0) | (m & Qt::ControlModifier ? shift::kCtrl : 0) |
               (m & Qt::AltModifier ? shift::kAlt : 0));
}

short keyCode(const QKeyEvent& e) {
  const int k = e.key();
  // Qt's values for A to Z, 0 to 9 and Space are their upper-case ASCII codes and are returned
  // unchanged, so Shift+A still gives the code of A.
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space) return short(k);
  // F1 gives 0x70, F2 gives 0x71, and so on up to F24.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return short(0x70 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

}  // namespace forms
