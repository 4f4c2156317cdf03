/*
 * Gives UserControlHost widgets an accessibility interface that reports what the hosted control
 * says about itself: its role, name, pressed and checked state, and one default action. A factory
 * is installed with Qt once per process, and it answers only for objects that Qt asks about under
 * the class name QWidget and that are UserControlHost::Widget. Each query reads the description
 * afresh through the widget's host, so a widget without a host reports a default description.
 */
#include "platform/forms/user_control_accessible.h"

#include <QAccessibleWidget>

#include "platform/forms/user_control_widget.h"

namespace forms {

namespace {

class UserControlAccessible : public QAccessibleWidget {
 public:
  explicit UserControlAccessible(UserControlHost::Widget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    switch (description().role) {
      case AccessibleDescription::Role::Button: return QAccessible::Button;
      case AccessibleDescription::Role::CheckBox: return QAccessible::CheckBox;
      case AccessibleDescription::Role::Pane: break;
    }
    // Pane and any role not listed here report as Pane.
    return QAccessible::Pane;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return description().name;
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const AccessibleDescription d = description();
    s.pressed = d.pressed;
    s.checkable = d.checkable;
    s.checked = d.checked;
    // A disabled surface takes no input even where its widget is enabled.
    const UserControlHost* host = hostWidget()->host;
    if (host && !host->enabled()) s.disabled = true;
    return s;
  }

  QStringList actionNames() const override {
    const auto r = description().role;
    if (r == AccessibleDescription::Role::Pane) return QAccessibleWidget::actionNames();
    // A check box offers the toggle action and a button offers press, while a pane keeps the
    // widget's own actions.
    return {r == AccessibleDescription::Role::CheckBox ? toggleAction() : pressAction()};
  }

 private:
  UserControlHost::Widget* hostWidget() const { return static_cast<UserControlHost::Widget*>(widget()); }

  AccessibleDescription description() const {
    const UserControlHost* host = hostWidget()->host;
    if (!host) return {};
    return host->control().accessibleDescription();
  }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* w = dynamic_cast<UserControlHost::Widget*>(object)) return new UserControlAccessible(w);
  return nullptr;
}

}  // namespace

void installUserControlAccessibility() {
  // The function-local static runs the installation only on the first call, even when several
  // threads call at once.
  static const bool installed = [] {
    QAccessible::installFactory(makeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace forms
