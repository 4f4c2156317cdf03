/*
 * Sets and reads the Caption property of the XPFrame1 user control. The setter throws
 * std::logic_error when the property is refused, and otherwise announces the header change to
 * screen readers.
 */
#include "app/windows/frame_caption.h"

#include <stdexcept>

#include "app/windows/screen_reader_names.h"
#include "platform/forms/hosting/user_control_host.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

void setFrameCaption(forms::Window& window, const QString& caption) {
  const QString failure = window.userControl(QStringLiteral("XPFrame1")).setProperty(QStringLiteral("Caption"), caption);
  if (!failure.isEmpty()) throw std::logic_error(failure.toStdString());
  announceHeaderChange(window);
}

QString frameCaption(forms::Window& window) {
  return window.userControl(QStringLiteral("XPFrame1")).property(QStringLiteral("Caption")).toString();
}

}  // namespace tintaro::windows
