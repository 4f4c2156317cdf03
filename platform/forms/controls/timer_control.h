#pragma once
// A timer: while enabled and with an interval above 0 it raises "Timer" every interval
// milliseconds. It is not seen on the window. Properties in definitions: Interval
// (milliseconds, default 0), Enabled.

#include "platform/forms/controls/control.h"

class QTimer;

namespace forms {

class TimerControl : public Control {
 public:
  TimerControl(ControlWindow& window, Control* parent, QString name, int index);
  ~TimerControl() override;
  QString kind() const override { return QStringLiteral("Timer"); }
  QWidget* widget() const override;

  int interval() const { return interval_; }
  void setInterval(int milliseconds);
  void setEnabled(bool enabled) override;
  void setVisible(bool) override {}  // never shown
  bool running() const;

 protected:
  const PropertyTable<Control>& ownProperties() const override;

 private:
  void restart();

  QWidget* placeholder_;  // a hidden widget, so the timer has a place like every control
  QTimer* timer_;
  int interval_ = 0;
};

}  // namespace forms
