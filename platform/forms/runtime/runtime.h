#pragma once
// The forms runtime of the program: the owner of one of each program-wide service and
// of the windows, handing them out. It does none of their work itself:
//
//   program()       title, icon, message box, end, user mode
//   errors()        where an error that no handler caught ends up
//   pictures()      the program's pictures by key
//   controlKinds()  the kinds of user controls that definitions may place
//   definitions()   where the definition text of each window comes from
//   mouse()         where the pointer is, who holds the capture, delivery to controls
//   windows()       the windows by name, made on first use
//
// The program makes one Runtime after its QApplication and keeps it until the end;
// forms::runtime() reaches it from anywhere. Tests make one per test.

#include <QString>

#include "platform/forms/input/mouse_input.h"
#include "platform/forms/program/control_kinds.h"
#include "platform/forms/program/error_funnel.h"
#include "platform/forms/program/picture_store.h"
#include "platform/forms/program/program.h"
#include "platform/forms/program/program_services.h"
#include "platform/forms/program/window_definitions.h"
#include "platform/forms/window/window.h"
#include "platform/forms/window/window_registry.h"

namespace forms {

class Runtime {
 public:
  Runtime();
  ~Runtime();  // unloads every window
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that exists now; aborts when there is none.
  static Runtime& current();

  Program& program() { return program_; }
  ErrorFunnel& errors() { return errors_; }
  PictureStore& pictures() { return pictures_; }
  ControlKinds& controlKinds() { return controlKinds_; }
  WindowDefinitions& definitions() { return definitions_; }
  MouseInput& mouse() { return mouse_; }
  WindowRegistry& windows() { return windows_; }
  // The window of that name (windows().window(name)), the call window code makes most.
  Window& window(const QString& name) { return windows_.window(name); }

 private:
  Program program_;
  ErrorFunnel errors_{program_};
  PictureStore pictures_;
  ControlKinds controlKinds_;
  WindowDefinitions definitions_;
  MouseInput mouse_;
  const ProgramServices services_{program_, errors_, pictures_, controlKinds_, definitions_, mouse_};
  WindowRegistry windows_{services_};  // last: the windows go before the services they use
};

// The current runtime (Runtime::current()).
Runtime& runtime();

}  // namespace forms
