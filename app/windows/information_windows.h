#pragma once
// The two information windows: Form5 (About, with the dedication composed at every
// load) and Form7 (testimonials). Each has only its way back to the menu.

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class AboutWindow {
 public:
  explicit AboutWindow(forms::Runtime& runtime);
  forms::Window& window() { return window_; }

 private:
  forms::Runtime& runtime_;
  forms::Window& window_;
};

class TestimonialsWindow {
 public:
  explicit TestimonialsWindow(forms::Runtime& runtime);
  forms::Window& window() { return window_; }

 private:
  forms::Runtime& runtime_;
  forms::Window& window_;
};

}  // namespace tintaro::windows
