#pragma once
// Builds a loaded window from its definition: the window's own properties (applied to
// its top-level widget), then each control in definition order, a standard kind or a
// hosted user control reading its own properties, then the stacking of the windowed
// controls. Every fault of the definition (an unknown kind or property, a value of the
// wrong type, a missing picture or parent) is a DefinitionError naming the line.

#include <QString>

#include "platform/forms/definition/definition.h"

namespace forms {

class Control;
class ControlWindow;
struct ProgramServices;
class UserControlHost;
class WindowContents;
struct WindowProperties;

class WindowBuilder {
 public:
  // Fills `contents` (which already holds the top-level widget) and `properties`.
  WindowBuilder(ControlWindow& window, WindowContents& contents, WindowProperties& properties);

  void build(const WindowDefinition& definition);

 private:
  void readWindowProperties(const WindowDefinition& definition);
  void applyWindowProperties();
  void buildControl(const ControlDefinition& definition);
  Control* containerOf(const ControlDefinition& definition) const;
  void checkPictures(const ControlDefinition& definition) const;
  void loadUserControl(UserControlHost& host, const ControlDefinition& definition);
  void raiseWindowedControls();
  [[noreturn]] void fail(int line, const QString& reason) const;

  ControlWindow& window_;
  const ProgramServices& services_;
  WindowContents& contents_;
  WindowProperties& properties_;
};

}  // namespace forms
