#include "platform/forms/hosting/user_control_accessible.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPointer>

#include "platform/forms/hosting/user_control_widget.h"
#include "platform/forms/input/mouse_input.h"
#include "platform/forms/usercontrol/user_control.h"

namespace forms {

namespace {

class UserControlAccessible : public QAccessibleWidget {
 public:
  explicit UserControlAccessible(UserControlWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    switch (description().role) {
      case AccessibleDescription::Role::Button: return QAccessible::Button;
      case AccessibleDescription::Role::CheckBox: return QAccessible::CheckBox;
      case AccessibleDescription::Role::Pane: break;
    }
    return QAccessible::Pane;
  }

  QString text(QAccessible::Text t) const override {
    // A name the program gives the control wins over its caption: a button that
    // shows only a picture has none.
    if (t == QAccessible::Name) {
      const QString given = widget()->accessibleName();
      return given.isEmpty() ? description().name : given;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const AccessibleDescription d = description();
    s.pressed = d.pressed;
    s.checkable = d.checkable;
    s.checked = d.checked;
    // A disabled surface takes no input even where its widget is enabled.
    const WidgetHost* host = hostWidget()->host;
    if (host && !host->enabled()) s.disabled = true;
    return s;
  }

  QStringList actionNames() const override {
    const auto r = description().role;
    if (r == AccessibleDescription::Role::Pane) return QAccessibleWidget::actionNames();
    return {r == AccessibleDescription::Role::CheckBox ? toggleAction() : pressAction()};
  }

  // Pressing or toggling is a click: the control and the window see exactly what a
  // left click at the control's centre brings them.
  void doAction(const QString& action) override {
    const bool clickable = description().role != AccessibleDescription::Role::Pane;
    if (clickable && (action == pressAction() || action == toggleAction())) {
      clickAtCentre();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  UserControlWidget* hostWidget() const { return static_cast<UserControlWidget*>(widget()); }

  void clickAtCentre() {
    QPointer<UserControlWidget> target = hostWidget();
    if (!target->isEnabled() || state().disabled) return;
    // The press of a real click gives the focus before the control sees it.
    if (target->focusPolicy() & Qt::ClickFocus) target->setFocus(Qt::MouseFocusReason);
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (target->host) target->host->mouse().press(*target->host, press);
    if (!target || !target->host) return;  // the press took the control away
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    target->host->mouse().release(*target->host, release);
  }

  AccessibleDescription description() const {
    const WidgetHost* host = hostWidget()->host;
    if (!host) return {};
    return host->control().accessibleDescription();
  }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* w = dynamic_cast<UserControlWidget*>(object)) return new UserControlAccessible(w);
  return nullptr;
}

}  // namespace

void installUserControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(makeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace forms
