/*
 * Runs a QTimer for a form control that is never shown, raising "Timer" on each timeout. The
 * QTimer is a child of a hidden placeholder widget. That widget also serves as the control's
 * widget and as the context of the timeout connection. Every change of interval or enabled state
 * goes through restart().
 */
#include "platform/forms/controls/timer_control.h"

#include <QTimer>
#include <QWidget>

namespace forms {

TimerControl::TimerControl(ControlWindow& window, Control* parent, QString name, int index)
    : Control(window, parent, std::move(name), index),
      placeholder_(new QWidget(containerWidget())),
      timer_(new QTimer(placeholder_)) {
  placeholder_->hide();
  QObject::connect(timer_, &QTimer::timeout, placeholder_, [this] { raiseEvent(QStringLiteral("Timer")); });
}

TimerControl::~TimerControl() = default;

QWidget* TimerControl::widget() const { return placeholder_; }

void TimerControl::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void TimerControl::setEnabled(bool enabled) {
  // The base setter runs first so that restart() reads the new enabled state.
  Control::setEnabled(enabled);
  restart();
}

bool TimerControl::running() const { return timer_->isActive(); }

// Setting the interval or enabling the timer starts the count afresh.
void TimerControl::restart() {
  timer_->stop();
  // Example: enabled with interval 500, a call made 300 ms into a wait makes the next "Timer" come
  // 500 ms later, not 200.
  if (enabled() && interval_ > 0) timer_->start(interval_);
}

// A negative interval stops the timer, as 0 does.
const PropertyTable<Control>& TimerControl::ownProperties() const {
  static const auto table = PropertyTable<Control>::of<TimerControl>({
      {"Interval", ValueType::Integer, 0, &TimerControl::interval,
       [](TimerControl& t, const QVariant& v) { t.setInterval(std::max(0, v.toInt())); }},
  });
  return table;
}

}  // namespace forms
