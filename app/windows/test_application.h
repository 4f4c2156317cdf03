#pragma once
// The whole test application on a forms runtime: it registers the program's own
// controls and pictures with the runtime, wires every window's handlers, and starts
// at the main menu.

#include <memory>

#include "app/windows/full_test_window.h"
#include "app/windows/information_windows.h"
#include "app/windows/keyboard.h"
#include "app/windows/main_menu.h"
#include "app/windows/picture_catalogue_window.h"
#include "app/windows/result_window.h"
#include "app/windows/screen_reader_names.h"
#include "app/windows/shapes_test_window.h"
#include "app/windows/short_test_window.h"
#include "app/windows/test_recorder.h"

namespace forms {
class Runtime;
}

namespace tintaro::windows {

// Registers the control kinds, the picture provider, the window definitions, the
// application title and icon with `runtime`. Needed before any window loads.
void prepareRuntime(forms::Runtime& runtime);

class TestApplication {
 public:
  // Prepares the runtime and wires the windows; shows nothing yet.
  explicit TestApplication(forms::Runtime& runtime);

  // Start-up: the main menu is loaded and shown (it has no load step).
  void start();

  MainMenu& menu() { return menu_; }
  FullTestWindow& fullTest() { return fullTest_; }
  ResultWindow& result() { return result_; }
  ShapesTestWindow& shapesTest() { return shapesTest_; }
  ShortTestWindow& shortTest() { return shortTest_; }
  AboutWindow& about() { return about_; }
  TestimonialsWindow& testimonials() { return testimonials_; }
  TestRecorder& recorder() { return recorder_; }

 private:
  forms::Runtime& runtime_;
  PictureCatalogue catalogue_;
  TestRecorder recorder_;
  MainMenu menu_;
  ResultWindow result_;
  FullTestWindow fullTest_;
  ShapesTestWindow shapesTest_;
  ShortTestWindow shortTest_;
  AboutWindow about_;
  TestimonialsWindow testimonials_;
  EscapeAsKeluar escapeAsKeluar_;  // on every window but the menu
  ScreenReaderNames screenReaderNames_;
};

}  // namespace tintaro::windows
