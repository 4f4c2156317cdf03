/*
 * Makes the runtime the current one and installs the user-control accessibility support on
 * construction. On destruction it releases any mouse capture and unloads the windows, all in the
 * destructor body before any member is destroyed.
 */
#include "platform/forms/runtime/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/forms/hosting/user_control_accessible.h"

namespace forms {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime() {
  currentRuntime = this;
  installUserControlAccessibility();
}

Runtime::~Runtime() {
  // The capture goes first, so no window being unloaded is left holding it.
  mouse_.setCaptureHolder(nullptr);
  windows_.clear();
  // A runtime made later stays current.
  if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  if (!currentRuntime) {
    std::fputs("forms::Runtime::current(): no runtime exists\n", stderr);
    std::abort();
  }
  return *currentRuntime;
}

Runtime& runtime() { return Runtime::current(); }

}  // namespace forms
