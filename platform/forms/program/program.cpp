/*
 * Implements the program's title, icon, message box and end on top of the Qt application; the
 * message box and the end each give way to their hook when one is set.
 */
#include "platform/forms/program/program.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace forms {

Program::Program() {
  // With no application object there is nothing to configure, so the setting is skipped.
  if (qApp) QGuiApplication::setQuitOnLastWindowClosed(false);
}

void Program::setTitle(const QString& title) {
  title_ = title;
  QGuiApplication::setApplicationDisplayName(title);
}

void Program::setIcon(const QImage& icon) { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon))); }

void Program::showMessage(const QString& text) {
  if (messageHook_) {
    messageHook_(text);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, title_, shown, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  // exec blocks in its own event loop until the user closes the box.
  box.exec();
}

void Program::end(int status) {
  if (endHook_) {
    endHook_(status);
    return;
  }
  // At once: no window gets any further event, nothing is torn down.
  std::fflush(stdout);
  std::fflush(stderr);
  // std::_Exit runs no destructors or exit handlers and need not flush stdio buffers, hence the
  // two flushes before it.
  std::_Exit(status);
}

}  // namespace forms
