#pragma once
// Where the definition text of each window comes from: a text registered for the
// window wins, otherwise the source is asked (by default the Qt resource
// ":/windows/<name>.window"). Window names are matched without regard to case.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace forms {

class WindowDefinitions {
 public:
  WindowDefinitions();

  void setSource(std::function<QString(const QString& windowName)> source);
  void add(const QString& windowName, const QString& text);
  // Throws DefinitionError when there is no text for the window.
  QString text(const QString& windowName) const;
  // The names the window's definition gives its controls (definedControlNames),
  // read once per window: a window takes many handlers before it loads, each asking
  // for a name, and a source may translate the whole text at every reading. The names
  // stay the same in every language. Throws as text() does.
  const QStringList& controlNames(const QString& windowName) const;

 private:
  std::map<QString, QString> texts_;  // by lower-case window name
  std::function<QString(const QString&)> source_;
  mutable std::map<QString, QStringList> controlNames_;  // by lower-case window name
};

}  // namespace forms
