#pragma once
// The program's windows by name (matched without regard to case): a Window object is
// made on first use, not loaded, and lives until the registry goes.

#include <QString>

#include <map>
#include <memory>

namespace forms {

struct ProgramServices;
class Window;

class WindowRegistry {
 public:
  // Every window made here gets these services.
  explicit WindowRegistry(const ProgramServices& services);
  ~WindowRegistry();  // unloads every window
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  // The window of that name, made now if it was not.
  Window& window(const QString& name);
  // nullptr when no window of that name was made.
  Window* find(const QString& name) const;
  // Unloads and forgets every window.
  void clear();

 private:
  const ProgramServices& services_;
  std::map<QString, std::unique_ptr<Window>> windows_;  // by lower-case name
};

}  // namespace forms
