/*
 * Resolves a window's definition text from registered texts first and from the source second. It
 * caches each window's control names and drops that cache whenever the text behind it may change.
 */
#include "platform/forms/program/window_definitions.h"

#include <QFile>

#include "platform/forms/definition/definition.h"

namespace forms {

WindowDefinitions::WindowDefinitions()
    : source_([](const QString& name) {
        QFile file(QStringLiteral(":/windows/%1.window").arg(name));
        if (!file.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(file.readAll());
      }) {}

void WindowDefinitions::setSource(std::function<QString(const QString& windowName)> source) {
  source_ = std::move(source);
  // The cached names were read through the old source, so they are dropped.
  controlNames_.clear();
}

void WindowDefinitions::add(const QString& windowName, const QString& text) {
  texts_[windowName.toLower()] = text;
  controlNames_.erase(windowName.toLower());
}

QString WindowDefinitions::text(const QString& windowName) const {
  if (auto it = texts_.find(windowName.toLower()); it != texts_.end()) return it->second;
  const QString text = source_ ? source_(windowName) : QString();
  // An empty text from the source counts as none; a registered empty text is still returned as is,
  // because the lookup above returns first.
  if (text.isEmpty()) throw DefinitionError(windowName, 0, QStringLiteral("there is no definition of this window"));
  return text;
}

const QStringList& WindowDefinitions::controlNames(const QString& windowName) const {
  const QString key = windowName.toLower();
  if (auto it = controlNames_.find(key); it != controlNames_.end()) return it->second;
  // Read once and kept in the mutable cache; the returned reference stays valid because std::map
  // does not move its elements on insert.
  return controlNames_.emplace(key, definedControlNames(text(windowName))).first->second;
}

}  // namespace forms
