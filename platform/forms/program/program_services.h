#pragma once
// The program-wide services that windows, controls and hosts reach: one of each, owned
// by the Runtime, whose window registry hands this bundle to every window it makes.

namespace forms {

class ControlKinds;
class ErrorFunnel;
class MouseInput;
class PictureStore;
class Program;
class WindowDefinitions;

struct ProgramServices {
  Program& program;
  ErrorFunnel& errors;
  PictureStore& pictures;
  ControlKinds& controlKinds;
  WindowDefinitions& definitions;
  MouseInput& mouse;
};

}  // namespace forms
