#pragma once
// The program as the desktop sees it: its title (the message box's too), its icon,
// its message box, its end, and whether it runs or is being designed (the ambient
// user mode of every hosted control).
//
// The message box and the end can be replaced by hooks, so that tests see what the
// program would show and go on instead of exiting.

#include <QImage>
#include <QString>

#include <functional>

namespace forms {

class Program {
 public:
  // Hiding the last window does not end the program; only end() does.
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  QString title() const { return title_; }
  void setTitle(const QString& title);
  void setIcon(const QImage& icon);

  // Ambient user mode of every hosted control (false: design mode). Default true.
  bool userMode() const { return userMode_; }
  void setUserMode(bool userMode) { userMode_ = userMode; }

  // A modal message box with the text, an OK button only, no icon and the program's
  // title; returns when the user has closed it. With a message hook set, the hook is
  // called instead (tests).
  void showMessage(const QString& text);
  void setMessageHook(std::function<void(const QString& text)> hook) { messageHook_ = std::move(hook); }

  // Ends the program at once: the process exits with `status` (0: a normal end)
  // without any further window events. With an end hook set, the hook is called with
  // the status instead and the program goes on (tests).
  void end(int status = 0);
  void setEndHook(std::function<void(int status)> hook) { endHook_ = std::move(hook); }

 private:
  QString title_ = QStringLiteral("Tintaro");
  bool userMode_ = true;
  std::function<void(const QString&)> messageHook_;
  std::function<void(int)> endHook_;
};

}  // namespace forms
