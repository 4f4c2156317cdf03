#pragma once
// Using the windows with the keyboard alone.
//
// The skinned buttons draw themselves pressed while Space or Enter is held, but they
// raise Click only for the mouse. The windows therefore treat a key release as a
// press of the button themselves: a button that has the focus and receives the
// release of the Space or Enter key that was pressed on it runs what its Click runs.
// The rule stays out of the mouse's way: while a mouse button is held, a key release
// runs nothing (the mouse's own release brings the Click), and a key pressed
// somewhere else and released after the focus came to the button runs nothing
// either (Enter in the answer box may move the focus to a button before Enter comes
// up again).

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

// Subscribes `handler` to the button's Click, and to the release of Space or Enter
// pressed on the button while it has the focus.
void onClick(forms::Window& window, const QString& button, std::function<void()> handler);

// Tab moves through `stops`, in this order, and then starts again at the first; the
// window's other controls that would take the focus by Tab are left out, and the
// header frame, which holds the others, takes no focus even from a click. The focus is put on the first stop that can take
// it, so a window opens ready for its first answer. Call it in the load step: every
// load builds the controls afresh.
void setTabOrder(forms::Window& window, const QStringList& stops);

// Escape acts as the "Keluar" of the windows it is given: it asks the window to close,
// which the window answers as its own "Keluar" does. Escape on any other window (the
// main menu, a message box) is left alone. Lives as long as the windows it watches.
class EscapeAsKeluar : public QObject {
 public:
  EscapeAsKeluar(forms::Runtime& runtime, QStringList windows);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  forms::Runtime& runtime_;
  QStringList windows_;
};

}  // namespace tintaro::windows
