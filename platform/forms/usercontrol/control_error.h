#pragma once
// An error raised by a control (number and text), as the host's error handler sees it.

#include <QString>

#include <stdexcept>

namespace forms {

class ControlError : public std::runtime_error {
 public:
  ControlError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

}  // namespace forms
