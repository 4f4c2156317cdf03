#pragma once
// Reading the desktop's font configuration (every configuration file, then the font
// caches) is the largest single cost of a first window with text in it, and it needs
// nothing from Qt. FontConfigurationPreload reads it on a second thread while the
// main thread starts Qt and connects to the display; Qt's font database then finds
// it read. Without fontconfig it does nothing.

#include <thread>

namespace gdi {

class FontConfigurationPreload {
 public:
  FontConfigurationPreload();  // starts reading
  ~FontConfigurationPreload();  // waits for the reading to end
  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

  // Waits until the configuration is read. Call it before the first font is used;
  // otherwise Qt reads the configuration a second time, beside this thread.
  void wait();

 private:
  std::thread thread_;
};

}  // namespace gdi
