#include "platform/forms/runtime/runtime.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/forms/input/mouse_input.h"
#include "platform/forms/hosting/user_control_accessible.h"

namespace forms {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime() : mouse_(std::make_unique<MouseInput>()) {
  currentRuntime = this;
  installUserControlAccessibility();
  definitionSource_ = [](const QString& name) {
    QFile file(QStringLiteral(":/windows/%1.window").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
  };
  // The program ends only when asked to; hiding its last window does not end it.
  if (qApp) QGuiApplication::setQuitOnLastWindowClosed(false);
}

Runtime::~Runtime() {
  mouse_->setCaptureHolder(nullptr);
  windows_.clear();
  if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  if (!currentRuntime) {
    std::fputs("forms::Runtime::current(): no runtime exists\n", stderr);
    std::abort();
  }
  return *currentRuntime;
}

Runtime& runtime() { return Runtime::current(); }

Window& Runtime::window(const QString& name) {
  auto& slot = windows_[name.toLower()];
  if (!slot) slot = std::make_unique<Window>(*this, name);
  return *slot;
}

Window* Runtime::findWindow(const QString& name) const {
  auto it = windows_.find(name.toLower());
  return it == windows_.end() ? nullptr : it->second.get();
}

void Runtime::setDefinitionSource(std::function<QString(const QString&)> source) { definitionSource_ = std::move(source); }

void Runtime::addDefinition(const QString& windowName, const QString& text) { definitions_[windowName.toLower()] = text; }

QString Runtime::definitionText(const QString& windowName) const {
  if (auto it = definitions_.find(windowName.toLower()); it != definitions_.end()) return it->second;
  const QString text = definitionSource_ ? definitionSource_(windowName) : QString();
  if (text.isEmpty()) throw DefinitionError(windowName, 0, QStringLiteral("there is no definition of this window"));
  return text;
}

void Runtime::registerControlKind(const QString& className, ControlFactory factory) {
  kinds_[className.toLower()] = std::move(factory);
}

bool Runtime::hasControlKind(const QString& className) const { return kinds_.count(className.toLower()) > 0; }

std::unique_ptr<UserControl> Runtime::createControl(const QString& className) const {
  auto it = kinds_.find(className.toLower());
  return it == kinds_.end() ? nullptr : it->second();
}

void Runtime::setPictureProvider(std::function<QImage(const QString&)> provider) {
  pictureProvider_ = std::move(provider);
  drawingPictures_.clear();
}

QImage Runtime::picture(const QString& key) const { return pictureProvider_ ? pictureProvider_(key) : QImage(); }

gdi::Picture Runtime::drawingPicture(const QString& key) {
  if (auto it = drawingPictures_.find(key); it != drawingPictures_.end()) return it->second;
  const QImage image = picture(key);
  if (image.isNull()) return nullptr;
  auto made = std::make_shared<const gdi::Surface>(gdi::Surface::fromImageKeepingAlpha(image));
  drawingPictures_[key] = made;
  return made;
}

QString Runtime::keyOf(const gdi::Picture& picture) const {
  if (!picture) return {};
  for (const auto& [key, p] : drawingPictures_)
    if (p == picture) return key;
  return {};
}

void Runtime::setApplicationTitle(const QString& title) {
  title_ = title;
  QGuiApplication::setApplicationDisplayName(title);
}

void Runtime::setApplicationIcon(const QImage& icon) { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

QString Runtime::programFolder() { return QCoreApplication::applicationDirPath(); }

QString Runtime::programFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void Runtime::showMessage(const QString& text) {
  if (messageHook_) {
    messageHook_(text);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, title_, shown, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void Runtime::reportUnhandledError(std::exception_ptr error) {
  QString text;
  try {
    std::rethrow_exception(error);
  } catch (const ControlError& e) {
    text = QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description());
  } catch (const std::exception& e) {
    text = QStringLiteral("Error: %1").arg(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    text = QStringLiteral("Error");
  }
  std::fprintf(stderr, "%s\n", qPrintable(text));
  showMessage(text);
  end(kErrorExitStatus);
}

void Runtime::end(int status) {
  if (endHook_) {
    endHook_(status);
    return;
  }
  // At once: no window gets any further event, nothing is torn down.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

UserControlHost* Runtime::captureHolder() const { return mouse_->captureHolder(); }

}  // namespace forms
