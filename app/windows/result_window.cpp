#include "app/windows/result_window.h"

#include "app/logic/full_test_result_text.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/window_names.h"
#include "platform/forms/label.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

ResultWindow::ResultWindow(forms::Runtime& runtime)
    : runtime_(runtime), window_(runtime.window(kFullTestResult)) {
  // The explanation can be scrolled from the keyboard before leaving.
  window_.onLoad([this] { setTabOrder(window_, {QStringLiteral("Text1"), QStringLiteral("TombolTarvex2")}); });
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ResultWindow::present(FullTestVerdict verdict, DeficiencyKind kind) {
  window_.label(QStringLiteral("Label1")).setCaption(fullTestHeading(verdict));
  window_.textBox(QStringLiteral("Text1")).setText(fullTestResultText(verdict, kind));
  window_.show();
}

}  // namespace tintaro::windows
