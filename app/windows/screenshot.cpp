#include "app/windows/screenshot.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

#include <exception>

#include "app/windows/window_names.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

namespace {

QString knownFormats() {
  QStringList formats;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) formats << QString::fromLatin1(format);
  return formats.join(QStringLiteral(", "));
}

// Writes through a temporary file that replaces `outPath` only once the picture is
// complete, so a failed write never leaves half a picture or spoils an older one.
QString writePicture(const QImage& picture, const QString& outPath) {
  const QByteArray format = QFileInfo(outPath).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format))
    return QCoreApplication::translate("main", "cannot write %1: unknown picture format \"%2\" (known: %3)")
        .arg(outPath, QString::fromLatin1(format), knownFormats());
  QSaveFile file(outPath);
  if (!file.open(QIODevice::WriteOnly))
    return QCoreApplication::translate("main", "cannot write %1: %2").arg(outPath, file.errorString());
  QImageWriter writer(&file, format);
  if (!writer.write(picture)) {
    file.cancelWriting();
    return QCoreApplication::translate("main", "cannot write %1: %2").arg(outPath, writer.errorString());
  }
  if (!file.commit())
    return QCoreApplication::translate("main", "cannot write %1: %2").arg(outPath, file.errorString());
  return {};
}

}  // namespace

QString takeScreenshot(forms::Runtime& runtime, const QString& windowName, const QString& outPath) {
  try {
    const QString name = knownWindowName(windowName);
    if (name.isEmpty())
      return QCoreApplication::translate("main", "no window named %1 (the windows are %2)")
          .arg(windowName, kWindowNames.join(QStringLiteral(", ")));
    forms::Window& window = runtime.window(name);
    window.show();
    // The controls paint on show and resize; let those events run before grabbing.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return writePicture(window.widget()->grab().toImage(), outPath);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

}  // namespace tintaro::windows
