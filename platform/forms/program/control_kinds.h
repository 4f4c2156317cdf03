#pragma once
// The kinds of the program's own controls that window definitions may place, by class
// name (matched without regard to case), each with the factory that makes one.

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace forms {

class UserControl;

using ControlFactory = std::function<std::unique_ptr<UserControl>()>;

class ControlKinds {
 public:
  ControlKinds();
  ~ControlKinds();
  ControlKinds(const ControlKinds&) = delete;
  ControlKinds& operator=(const ControlKinds&) = delete;

  void add(const QString& className, ControlFactory factory);
  bool has(const QString& className) const;
  // A new control of that kind; nullptr for a kind that was never added.
  std::unique_ptr<UserControl> create(const QString& className) const;

 private:
  std::map<QString, ControlFactory> factories_;  // by lower-case class name
};

}  // namespace forms
