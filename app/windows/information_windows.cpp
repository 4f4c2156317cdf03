/*
 * Sets up the About and testimonials windows. Each constructor finds its window by name and adds a
 * load step that sets the Tab order. Each also routes Keluar back to the main menu. About also
 * fills its label at every load.
 */
#include "app/windows/information_windows.h"

#include "app/logic/maker_texts.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/window_names.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

AboutWindow::AboutWindow(forms::Runtime& runtime) : runtime_(runtime), window_(runtime.window(kAbout)) {
  // The label is empty in the definition and rebuilt at every load, never appended to.
  window_.onLoad([this] {
    window_.label(QStringLiteral("Label5")).setCaption(maker::dedication());
    setTabOrder(window_, {QStringLiteral("TombolTarvex2")});
  });
  // Keluar, a close request and Escape all show the menu and unload About, so its next opening
  // runs the load step and fills the label again.
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

TestimonialsWindow::TestimonialsWindow(forms::Runtime& runtime)
    : runtime_(runtime), window_(runtime.window(kTestimonials)) {
  window_.onLoad([this] { setTabOrder(window_, {QStringLiteral("TombolTarvex2")}); });
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

}  // namespace tintaro::windows
