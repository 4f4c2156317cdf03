#include "app/windows/main_menu.h"

#include "app/windows/navigation.h"
#include "app/windows/window_names.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

MainMenu::MainMenu(forms::Runtime& runtime) : runtime_(runtime), window_(runtime.window(kMainMenu)) {
  window_.on(QStringLiteral("TombolTarvex1"), QStringLiteral("Click"), [this] { open(kFullTest); });
  window_.on(QStringLiteral("TombolTarvex3"), QStringLiteral("Click"), [this] { open(kShortTest); });
  window_.on(QStringLiteral("TombolTarvex4"), QStringLiteral("Click"), [this] { open(kShapesTest); });
  window_.on(QStringLiteral("TombolTarvex5"), QStringLiteral("Click"), [this] { open(kAbout); });
  window_.on(QStringLiteral("TombolTarvex6"), QStringLiteral("Click"), [this] { open(kTestimonials); });
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { runtime_.end(); });
}

void MainMenu::open(const QString& windowName) { openFromMenu(window_, runtime_.window(windowName)); }

}  // namespace tintaro::windows
