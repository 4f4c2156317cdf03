/*
 * Implements a runtime that itself holds the program's windows, definition texts, control
 * factories, pictures, title, message box, end and mouse capture, and makes itself the one
 * Runtime::current() returns. A MouseFilter installed on the application sees every mouse event.
 * It keeps the last global pointer position and, while a control host holds the capture, resends
 * other widgets' mouse events to that host's widget. Windows, definitions and control kinds are
 * found by lower-cased name; picture keys match exactly.
 */
#include "platform/forms/runtime.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/forms/user_control_accessible.h"
#include "platform/forms/user_control_host.h"

namespace forms {

namespace {
// Set by the newest Runtime and cleared by that runtime's destructor only if it is still the
// current one.
Runtime* currentRuntime = nullptr;
}

// Watches every mouse event of the program: remembers where the pointer was last
// seen (the cursor position the controls ask for), and while a control holds the
// mouse capture sends it the mouse events meant for any other widget, in its own
// coordinates, as the desktop does for the window that holds the capture.
class Runtime::MouseFilter : public QObject {
 public:
  explicit MouseFilter(Runtime& runtime) : runtime_(runtime) {}
  // The global position of the latest mouse event on any widget, meaningful only while seen is
  // true.
  QPoint lastPos;
  // Cleared when the pointer leaves a top-level window, so lastCursorPos then asks the platform
  // instead.
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Once the pointer has left a window, only the platform knows where it is.
    if (event->type() == QEvent::Leave && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      seen = false;
      return false;
    }
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        break;
      default:
        return false;
    }
    // Mouse events on objects that are not widgets are left alone.
    if (!watched->isWidgetType()) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    // Recorded before any redirection, so the position follows the pointer even while a control
    // holds the capture.
    lastPos = me->globalPosition().toPoint();
    seen = true;
    UserControlHost* holder = runtime_.captureHolder();
    QWidget* target = holder ? holder->widget() : nullptr;
    // Events already on the holder's widget go on normally. So does anything seen while a copy is
    // being delivered, so that the copy is not redirected again, nor is it when passed on to
    // parent widgets.
    if (!target || watched == target || redirecting_) return false;
    // The position is made local to the target: a press at global (300, 200) over a target whose
    // top-left is at global (250, 180) arrives at (50, 20).
    QMouseEvent copy(me->type(), target->mapFromGlobal(me->globalPosition()), me->globalPosition(), me->button(),
                     me->buttons(), me->modifiers());
    redirecting_ = true;
    QCoreApplication::sendEvent(target, &copy);
    redirecting_ = false;
    // Returning true swallows the original, so the widget under the pointer never sees it.
    return true;
  }

 private:
  Runtime& runtime_;
  bool redirecting_ = false;
};

Runtime::Runtime() : mouseFilter_(std::make_unique<MouseFilter>(*this)) {
  currentRuntime = this;
  installUserControlAccessibility();
  definitionSource_ = [](const QString& name) {
    QFile file(QStringLiteral(":/windows/%1.window").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
  };
  // With no application object there is no filter to install, and the destructor removes none.
  if (qApp) {
    qApp->installEventFilter(mouseFilter_.get());
    // The program ends only when asked to; hiding its last window does not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
  }
}

Runtime::~Runtime() {
  // Cleared first, so no host is left recorded as holding the capture while the windows are
  // destroyed.
  capture_ = nullptr;
  windows_.clear();
  // Removed before the filter object is freed along with the runtime's members.
  if (qApp) qApp->removeEventFilter(mouseFilter_.get());
  if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  if (!currentRuntime) {
    std::fputs("forms::Runtime::current(): no runtime exists\n", stderr);
    // Aborts rather than returning a null reference, so callers need not check the result.
    std::abort();
  }
  return *currentRuntime;
}

Runtime& runtime() { return Runtime::current(); }

Window& Runtime::window(const QString& name) {
  // A new lower-cased key gets an empty slot that this first request fills. The Window keeps the
  // name as given, so "Main" and "MAIN" reach the same window, named by whichever call came first.
  auto& slot = windows_[name.toLower()];
  if (!slot) slot = std::make_unique<Window>(*this, name);
  return *slot;
}

Window* Runtime::findWindow(const QString& name) const {
  auto it = windows_.find(name.toLower());
  // Unlike window(), this never makes a window; it gives nullptr for a name not yet made.
  return it == windows_.end() ? nullptr : it->second.get();
}

void Runtime::setDefinitionSource(std::function<QString(const QString&)> source) { definitionSource_ = std::move(source); }

void Runtime::addDefinition(const QString& windowName, const QString& text) { definitions_[windowName.toLower()] = text; }

QString Runtime::definitionText(const QString& windowName) const {
  // A registered text wins over the source, even an empty one.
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
  // Gives nullptr for a kind never registered; otherwise a new control from that kind's factory.
  return it == kinds_.end() ? nullptr : it->second();
}

void Runtime::setPictureProvider(std::function<QImage(const QString&)> provider) {
  pictureProvider_ = std::move(provider);
  // Surfaces from the old provider are forgotten; holders of them keep their shared copies.
  drawingPictures_.clear();
}

QImage Runtime::picture(const QString& key) const { return pictureProvider_ ? pictureProvider_(key) : QImage(); }

gdi::Picture Runtime::drawingPicture(const QString& key) {
  if (auto it = drawingPictures_.find(key); it != drawingPictures_.end()) return it->second;
  const QImage image = picture(key);
  // A null image is not cached, so the next request asks the provider again.
  if (image.isNull()) return nullptr;
  auto made = std::make_shared<const gdi::Surface>(gdi::Surface::fromImageKeepingAlpha(image));
  drawingPictures_[key] = made;
  return made;
}

QString Runtime::keyOf(const gdi::Picture& picture) const {
  if (!picture) return {};
  // A linear search by pointer identity: only surfaces handed out by drawingPicture have a key,
  // and a surface made elsewhere from the same image has none.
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

// completeBaseName drops only the last suffix, so a program file named tool.bin.exe gives
// "tool.bin".
QString Runtime::programFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void Runtime::showMessage(const QString& text) {
  if (messageHook_) {
    messageHook_(text);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Parented to the active window, so the box is modal over it; with no window active, the box has
  // no parent.
  QMessageBox box(QMessageBox::NoIcon, title_, shown, QMessageBox::Ok, QApplication::activeWindow());
  // Plain text, so characters such as < and & in a message are shown as written and not read as
  // rich text.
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
  // Written before the box, which blocks until it is closed.
  std::fprintf(stderr, "%s\n", qPrintable(text));
  showMessage(text);
  // With an end hook set, this call returns and the program goes on after the report.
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
  // std::_Exit runs no destructors or exit handlers and need not flush stdio buffers, hence the
  // flushes above.
  std::_Exit(status);
}

void Runtime::setCaptureHolder(UserControlHost* host) {
  // Setting the same holder again does nothing, so an existing grab is neither released nor
  // redone.
  if (capture_ == host) return;
  // The grab is released only when the old holder's widget is the one Qt reports as grabbing, so a
  // grab held by another widget is left alone.
  if (capture_ && capture_->widget() && QWidget::mouseGrabber() == capture_->widget()) capture_->widget()->releaseMouse();
  capture_ = host;
  // On a desktop the grab also brings the moves outside the program's windows; the
  // off-screen platform of the tests has no pointer to grab.
  if (capture_ && capture_->widget() && capture_->widget()->isVisible() &&
      QGuiApplication::platformName() != QStringLiteral("offscreen"))
    capture_->widget()->grabMouse();
}

void Runtime::releaseCaptureOf(UserControlHost* host) {
  // Only the current holder can release the capture; a release call for any other host leaves the
  // holder in place.
  if (capture_ == host) setCaptureHolder(nullptr);
}

// Falls back to QCursor::pos() before any mouse event has been seen and after the pointer has left
// a window.
QPoint Runtime::lastCursorPos() const { return mouseFilter_->seen ? mouseFilter_->lastPos : QCursor::pos(); }

}  // namespace forms
