/*
 * Keeps one Window per lower-case name, made on first request; clear() and destruction free them
 * through their unique_ptrs.
 */
#include "platform/forms/window/window_registry.h"

#include "platform/forms/window/window.h"

namespace forms {

WindowRegistry::WindowRegistry(const ProgramServices& services) : services_(services) {}

WindowRegistry::~WindowRegistry() = default;

Window& WindowRegistry::window(const QString& name) {
  // operator[] inserts an empty slot for a new name, which is filled on the next line; the
  // spelling of the first request is the one passed to the Window.
  auto& slot = windows_[name.toLower()];
  if (!slot) slot = std::make_unique<Window>(services_, name);
  return *slot;
}

Window* WindowRegistry::find(const QString& name) const {
  auto it = windows_.find(name.toLower());
  return it == windows_.end() ? nullptr : it->second.get();
}

void WindowRegistry::clear() { windows_.clear(); }

}  // namespace forms
