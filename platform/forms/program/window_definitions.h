#pragma once
// Where the definition text of each window comes from: a text registered for the
// window wins, otherwise the source is asked (by default the Qt resource
// ":/windows/<name>.window"). Window names are matched without regard to case.

#include <QString>

#include <functional>
#include <map>

namespace forms {

class WindowDefinitions {
 public:
  WindowDefinitions();

  void setSource(std::function<QString(const QString& windowName)> source) { source_ = std::move(source); }
  void add(const QString& windowName, const QString& text);
  // Throws DefinitionError when there is no text for the window.
  QString text(const QString& windowName) const;

 private:
  std::map<QString, QString> texts_;  // by lower-case window name
  std::function<QString(const QString&)> source_;
};

}  // namespace forms
