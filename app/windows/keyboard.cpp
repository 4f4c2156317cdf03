#include "app/windows/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

namespace {

constexpr int kSpaceKey = 32;
constexpr int kEnterKey = 13;

bool pressesButton(int keyCode) { return keyCode == kSpaceKey || keyCode == kEnterKey; }

bool takesTabFocus(const QWidget& widget) { return widget.focusPolicy() & Qt::TabFocus; }

// A control that holds others is their background: a click on it must leave the focus
// where it was, since it shows no focus of its own.
bool holdsAnyOf(const QWidget& widget, const std::vector<QWidget*>& others) {
  return std::any_of(others.begin(), others.end(), [&](QWidget* other) { return widget.isAncestorOf(other); });
}

}  // namespace

void onClick(forms::Window& window, const QString& button, std::function<void()> handler) {
  window.on(button, QStringLiteral("Click"), handler);
  // The Space or Enter key that went down on the button and is not up yet; 0 when
  // none is. Any other key pressed meanwhile cancels it.
  auto pressedKey = std::make_shared<int>(0);
  window.on(button, QStringLiteral("KeyDown"), [pressedKey](forms::EventArgs& args) {
    const int key = args.value(0).toInt();
    *pressedKey = pressesButton(key) ? key : 0;
  });
  window.on(button, QStringLiteral("KeyUp"), [pressedKey, handler](forms::EventArgs& args) {
    const int key = args.value(0).toInt();
    const bool pressedHere = pressesButton(key) && key == *pressedKey;
    *pressedKey = 0;
    if (pressedHere && QGuiApplication::mouseButtons() == Qt::NoButton) handler();
  });
}

void setTabOrder(forms::Window& window, const QStringList& stops) {
  std::vector<QWidget*> chain;
  for (const QString& name : stops) chain.push_back(window.control(name).widget());
  for (forms::Control* control : window.controls()) {
    QWidget* widget = control->widget();
    if (!widget || std::find(chain.begin(), chain.end(), widget) != chain.end() || !takesTabFocus(*widget)) continue;
    widget->setFocusPolicy(holdsAnyOf(*widget, chain) ? Qt::NoFocus
                                                      : Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
  }
  for (std::size_t n = 1; n < chain.size(); ++n) QWidget::setTabOrder(chain[n - 1], chain[n]);
  QWidget* top = window.widget();
  for (QWidget* widget : chain) {
    if (takesTabFocus(*widget) && widget->isEnabled() && widget->isVisibleTo(top)) {
      widget->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

EscapeAsKeluar::EscapeAsKeluar(forms::Runtime& runtime, QStringList windows)
    : runtime_(runtime), windows_(std::move(windows)) {
  // Without an application there are no key events to watch.
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

// Key presses go to the widget with the focus, and the skinned buttons keep every key
// they get, so Escape is caught before it reaches any control of the window.
bool EscapeAsKeluar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  QWidget* top = widget->window();
  if (!windows_.contains(top->objectName())) return false;
  forms::Window* window = runtime_.windows().find(top->objectName());
  // The widget of an unloaded window waits for deletion under the same name.
  if (!window || !window->isLoaded() || window->widget() != top) return false;
  top->close();
  return true;
}

}  // namespace tintaro::windows
