#include "app/windows/result_window.h"

#include "app/windows/navigation.h"
#include "app/windows/window_names.h"
#include "platform/forms/label.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

ResultWindow::ResultWindow(forms::Runtime& runtime)
    : runtime_(runtime), window_(runtime.window(kFullTestResult)) {
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ResultWindow::present(FullTestVerdict verdict) {
  window_.label(QStringLiteral("Label1")).setCaption(fullTestHeading(verdict));
  window_.textBox(QStringLiteral("Text1")).setText(fullTestExplanation(verdict));
  window_.show();
}

}  // namespace tintaro::windows
