#pragma once
// Form8: the verdict of the full test with its heading and explanation, and the
// kind of deficiency the answers suggest as a last paragraph. It exists
// only between a verdict and its own "Keluar", so every verdict fills a freshly
// loaded window.

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_verdict.h"

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class ResultWindow {
 public:
  explicit ResultWindow(forms::Runtime& runtime);
  forms::Window& window() { return window_; }

  // Fills the heading and the explanation followed by the kind's paragraph (loading
  // the window, still hidden), then shows it without an owner.
  void present(FullTestVerdict verdict, DeficiencyKind kind);

 private:
  forms::Runtime& runtime_;
  forms::Window& window_;
};

}  // namespace tintaro::windows
