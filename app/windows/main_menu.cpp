/*
 * Sets up the main menu. Each picture button opens one window through openFromMenu, which shows
 * that window owned by the menu and then hides the menu. Keluar ends the program.
 */
#include "app/windows/main_menu.h"

#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/window_names.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

MainMenu::MainMenu(forms::Runtime& runtime) : runtime_(runtime), window_(runtime.window(kMainMenu)) {
  onClick(window_, QStringLiteral("TombolTarvex1"), [this] { open(kFullTest); });
  onClick(window_, QStringLiteral("TombolTarvex3"), [this] { open(kShortTest); });
  onClick(window_, QStringLiteral("TombolTarvex4"), [this] { open(kShapesTest); });
  onClick(window_, QStringLiteral("TombolTarvex5"), [this] { open(kAbout); });
  onClick(window_, QStringLiteral("TombolTarvex6"), [this] { open(kTestimonials); });
  // Through onKeluar, a request to close the menu from outside also ends the program.
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { runtime_.program().end(); });
  // The menu itself sets nothing up when it loads; only the keyboard's way through it.
  window_.onLoad([this] {
    // The Tab order is not the order of the button names: TombolTarvex6 comes before
    // TombolTarvex5, and Keluar is the last stop.
    setTabOrder(window_, {QStringLiteral("TombolTarvex1"), QStringLiteral("TombolTarvex3"),
                          QStringLiteral("TombolTarvex4"), QStringLiteral("TombolTarvex6"),
                          QStringLiteral("TombolTarvex5"), QStringLiteral("TombolTarvex2")});
  });
}

// The target window is looked up by name at every opening.
void MainMenu::open(const QString& windowName) { openFromMenu(window_, runtime_.window(windowName)); }

}  // namespace tintaro::windows
