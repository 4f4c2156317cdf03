/*
 * Implements the menu moves and the shared exit hook. Each move shows the next window before it
 * hides or unloads the current one.
 */
#include "app/windows/navigation.h"

#include "app/windows/keyboard.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

void openFromMenu(forms::Window& menu, forms::Window& target) {
  target.show(&menu);
  menu.hide();
}

void returnToMenu(forms::Window& menu, forms::Window& caller) {
  menu.show();
  caller.unload();
}

void onKeluar(forms::Window& window, const QString& keluarButton, std::function<void()> exit) {
  onClick(window, keluarButton, exit);
  // `exit` is copied into the click handler before it is moved, so both paths run the same
  // function.
  window.onCloseRequest(std::move(exit));
}

}  // namespace tintaro::windows
