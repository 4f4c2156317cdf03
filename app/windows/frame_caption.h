#pragma once
// Sets the caption of a window's header frame XPFrame1 (the progress of a test).

#include <QString>

namespace forms {
class Window;
}

namespace tintaro::windows {

void setFrameCaption(forms::Window& window, const QString& caption);
QString frameCaption(forms::Window& window);

}  // namespace tintaro::windows
