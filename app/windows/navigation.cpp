#include "app/windows/navigation.h"

#include "platform/forms/window.h"

namespace tintaro::windows {

void openFromMenu(forms::Window& menu, forms::Window& target) {
  target.show(&menu);
  menu.hide();
}

void returnToMenu(forms::Window& menu, forms::Window& caller) {
  menu.show();
  caller.unload();
}

}  // namespace tintaro::windows
