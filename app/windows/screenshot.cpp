#include "app/windows/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

#include <exception>

#include "platform/forms/runtime.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

QString takeScreenshot(forms::Runtime& runtime, const QString& windowName, const QString& outPath) {
  try {
    if (runtime.definitionText(windowName).isEmpty()) return QStringLiteral("no window named %1").arg(windowName);
    forms::Window& window = runtime.window(windowName);
    window.show();
    // The controls paint on show and resize; let those events run before grabbing.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QPixmap picture = window.widget()->grab();
    if (!picture.save(outPath)) return QStringLiteral("cannot write %1").arg(outPath);
    return {};
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

}  // namespace tintaro::windows
