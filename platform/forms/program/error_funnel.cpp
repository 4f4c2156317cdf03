/*
 * Turns an escaped exception into one line of text, writes it to standard error, shows it in the
 * program's message box and then ends the program with kErrorExitStatus.
 */
#include "platform/forms/program/error_funnel.h"

#include <QString>

#include <cstdio>
#include <stdexcept>

#include "platform/forms/program/program.h"
#include "platform/forms/usercontrol/control_error.h"

namespace forms {

void ErrorFunnel::report(std::exception_ptr error) {
  QString text;
  try {
    std::rethrow_exception(error);
  } catch (const ControlError& e) {
    // ControlError is tried before std::exception so that its number and description are shown;
    // number 5 gives "Error 5: " followed by the description.
    text = QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description());
  } catch (const std::exception& e) {
    text = QStringLiteral("Error: %1").arg(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    text = QStringLiteral("Error");
  }
  std::fprintf(stderr, "%s\n", qPrintable(text));
  program_.showMessage(text);
  program_.end(kErrorExitStatus);
}

}  // namespace forms
