/*
 * Keeps control factories in a map keyed by the lower-cased class name, so add, has and create all
 * match names without regard to case.
 */
#include "platform/forms/program/control_kinds.h"

#include "platform/forms/usercontrol/user_control.h"

namespace forms {

ControlKinds::ControlKinds() = default;
ControlKinds::~ControlKinds() = default;

void ControlKinds::add(const QString& className, ControlFactory factory) {
  // A later add under the same name, in any case, replaces the earlier factory.
  factories_[className.toLower()] = std::move(factory);
}

bool ControlKinds::has(const QString& className) const { return factories_.count(className.toLower()) > 0; }

std::unique_ptr<UserControl> ControlKinds::create(const QString& className) const {
  auto it = factories_.find(className.toLower());
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace forms
