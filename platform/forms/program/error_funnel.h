#pragma once
// Where an error that no window code handled ends up: a ControlError or a
// DefinitionError thrown out of an event handler is shown with its number and text in
// a message box, and the program ends with status kErrorExitStatus, rather than
// letting the error escape into Qt's event loop.

#include <exception>

namespace forms {

class Program;

class ErrorFunnel {
 public:
  // The exit status of a program ended by an error that escaped an event handler.
  static constexpr int kErrorExitStatus = 1;

  explicit ErrorFunnel(Program& program) : program_(program) {}

  void report(std::exception_ptr error);
  // Runs `step` and reports any error it throws.
  template <class Step>
  void guarded(Step&& step) {
    try {
      step();
    } catch (...) {
      report(std::current_exception());
    }
  }

 private:
  Program& program_;
};

}  // namespace forms
