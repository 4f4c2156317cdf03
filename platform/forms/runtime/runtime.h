#pragma once
// The forms runtime of the program: its windows (created on first use), the kinds of
// user controls that definitions may place, where definitions and pictures come from,
// the message box and the end of the program.
//
// The program makes one Runtime after its QApplication and keeps it until the end;
// forms::runtime() reaches it from anywhere. Tests make one per test.

#include <QImage>
#include <QPoint>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "platform/forms/usercontrol/user_control.h"
#include "platform/forms/window/window.h"

class QObject;

namespace forms {

class MouseInput;
class UserControlHost;

using ControlFactory = std::function<std::unique_ptr<UserControl>()>;

class Runtime {
 public:
  // The exit status of a program ended by an error that escaped an event handler.
  static constexpr int kErrorExitStatus = 1;

  Runtime();
  ~Runtime();  // unloads every window
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that exists now; aborts when there is none.
  static Runtime& current();

  // --- windows -----------------------------------------------------------------------
  // The window of that name; the Window object is made on first use (not loaded).
  Window& window(const QString& name);
  Window* findWindow(const QString& name) const;

  // --- definitions --------------------------------------------------------------------
  // Where the definition text of a window comes from. By default the Qt resource
  // ":/windows/<name>.window".
  void setDefinitionSource(std::function<QString(const QString& windowName)> source);
  // Registers a definition text directly (wins over the source).
  void addDefinition(const QString& windowName, const QString& text);
  // The definition text of a window; throws DefinitionError when there is none.
  QString definitionText(const QString& windowName) const;

  // --- user-control kinds ------------------------------------------------------------------
  void registerControlKind(const QString& className, ControlFactory factory);
  bool hasControlKind(const QString& className) const;
  std::unique_ptr<UserControl> createControl(const QString& className) const;

  // --- pictures ------------------------------------------------------------------------------
  // The program's pictures by key (definitions name them). A null QImage: no such key.
  void setPictureProvider(std::function<QImage(const QString& key)> provider);
  QImage picture(const QString& key) const;
  // The same picture as the drawing layer holds it; one shared object per key.
  gdi::Picture drawingPicture(const QString& key);
  // The key a drawing-layer picture came from (for writing definitions); empty if none.
  QString keyOf(const gdi::Picture& picture) const;

  // --- application ------------------------------------------------------------------------
  QString applicationTitle() const { return title_; }
  void setApplicationTitle(const QString& title);
  void setApplicationIcon(const QImage& icon);
  // The folder the program file lies in, and the program file's name without its
  // extension.
  static QString programFolder();
  static QString programFileName();
  // Ambient user mode of every hosted control (false: design mode). Default true.
  bool userMode() const { return userMode_; }
  void setUserMode(bool userMode) { userMode_ = userMode; }

  // A modal message box with the text, an OK button only, no icon and the application
  // title; returns when the user has closed it. With a message hook set, the hook is
  // called instead (tests).
  void showMessage(const QString& text);
  void setMessageHook(std::function<void(const QString& text)> hook) { messageHook_ = std::move(hook); }

  // Ends the program at once: the process exits with `status` (0: a normal end)
  // without any further window events. With an end hook set, the hook is called with
  // the status instead and the program goes on (tests).
  void end(int status = 0);
  void setEndHook(std::function<void(int status)> hook) { endHook_ = std::move(hook); }

  // An error that no window code handled (a ControlError or a DefinitionError thrown
  // out of an event handler): shows its number and text in a message box, then ends
  // the program with status kErrorExitStatus, rather than letting it escape into Qt's
  // event loop.
  void reportUnhandledError(std::exception_ptr error);
  // Runs `step` and passes any error it throws to reportUnhandledError().
  template <class Step>
  void guarded(Step&& step) {
    try {
      step();
    } catch (...) {
      reportUnhandledError(std::current_exception());
    }
  }

  // --- the mouse ---------------------------------------------------------------------------
  // Where the pointer is, who holds the capture, and the path of mouse events to the
  // hosted controls (mouse_input.h).
  MouseInput& mouseInput() { return *mouse_; }
  const MouseInput& mouseInput() const { return *mouse_; }
  UserControlHost* captureHolder() const;

 private:
  std::map<QString, std::unique_ptr<Window>> windows_;  // by lower-case name
  std::map<QString, QString> definitions_;
  std::function<QString(const QString&)> definitionSource_;
  std::map<QString, ControlFactory> kinds_;  // by lower-case class name
  std::function<QImage(const QString&)> pictureProvider_;
  std::map<QString, gdi::Picture> drawingPictures_;
  QString title_ = QStringLiteral("Tintaro");
  bool userMode_ = true;
  std::function<void(const QString&)> messageHook_;
  std::function<void(int)> endHook_;
  std::unique_ptr<MouseInput> mouse_;
};

// The current runtime (Runtime::current()).
Runtime& runtime();

}  // namespace forms
