#pragma once
// Qt's mouse buttons, modifiers and keys as the handlers of a user control receive
// them: mouse:: and shift:: codes, and the desktop's virtual-key codes.

#include <Qt>

class QKeyEvent;

namespace forms {

short buttonCode(Qt::MouseButton button);
short buttonsCode(Qt::MouseButtons buttons);
short shiftCode(Qt::KeyboardModifiers modifiers);
// The virtual-key code of the key; 0 for a key without one.
short keyCode(const QKeyEvent& event);

}  // namespace forms
