#pragma once
// The moves between windows: from the menu to a window and back. Exactly one of the
// shown windows is visible at a time.

#include <QString>

#include <functional>

namespace forms {
class Window;
}

namespace tintaro::windows {

// Shows `target` without blocking, owned by the menu, then hides the menu.
void openFromMenu(forms::Window& menu, forms::Window& target);

// Shows the menu again (no owner) and unloads `caller`, so that its next opening
// starts from its definition and its load step.
void returnToMenu(forms::Window& menu, forms::Window& caller);

// The window's exit: its "Keluar" button runs `exit` (clicked, or pressed with Space or
// Enter), and so does a request to close the window from outside (Alt+F4, the window
// manager, the end of the session, and Escape where the application turns it into one).
void onKeluar(forms::Window& window, const QString& keluarButton, std::function<void()> exit);

}  // namespace tintaro::windows
