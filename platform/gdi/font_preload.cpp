#include "platform/gdi/font_preload.h"

#include <system_error>

#if TINTARO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace gdi {

FontConfigurationPreload::FontConfigurationPreload() {
#if TINTARO_HAVE_FONTCONFIG
  try {
    // FcInit makes what it reads the process's current configuration, the one Qt
    // asks for; fontconfig sets it atomically, so a reader on another thread is safe.
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt reads the configuration itself when it needs it.
  }
#endif
}

FontConfigurationPreload::~FontConfigurationPreload() { wait(); }

void FontConfigurationPreload::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace gdi
