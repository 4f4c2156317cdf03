#pragma once
// Form1, the main menu: opens the three tests and the two information windows, and
// ends the program. It is never unloaded, only hidden while another window is shown.

#include <QString>

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class MainMenu {
 public:
  explicit MainMenu(forms::Runtime& runtime);
  forms::Window& window() { return window_; }

 private:
  void open(const QString& windowName);

  forms::Runtime& runtime_;
  forms::Window& window_;
};

}  // namespace tintaro::windows
