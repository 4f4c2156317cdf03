#include "platform/forms/program/qt_message_filter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

QtMessageHandler previousHandler = nullptr;
bool starting = true;
bool offscreenRun = false;
const char* noDisplay = "";

bool isPlatformMessage(const QMessageLogContext& context) {
  return QByteArray(context.category ? context.category : "").startsWith("qt.qpa");
}

// The program reports its own errors itself; what Qt says beside them in a run
// without windows ("This plugin does not support raise()", "XDG_RUNTIME_DIR not
// set") tells the user nothing.
bool isNotice(QtMsgType type) { return type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg; }

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt gives up when no platform can be started, which without a display means an
  // unreachable X server or compositor; its own text blames the installation.
  if (type == QtFatalMsg && starting) {
    std::fputs(noDisplay, stderr);
    std::_Exit(2);
  }
  if (offscreenRun && isNotice(type)) return;
  if (starting && isPlatformMessage(context)) return;
  previousHandler(type, context, message);
}

}  // namespace

void useOffscreenPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
}

void installQtMessageFilter(bool offscreen, const char* noDisplayLine) {
  offscreenRun = offscreen;
  noDisplay = noDisplayLine;
  starting = true;
  previousHandler = qInstallMessageHandler(filterMessage);
}

void qtStartupFinished() { starting = false; }

}  // namespace forms
