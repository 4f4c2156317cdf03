#pragma once
// A window of the program: a borderless (or ordinary) top-level widget of a fixed size
// in twips, centred on the screen when shown, whose controls come from its definition.
//
// The Window object lives as long as the Runtime's window registry; what it shows is
// loaded on demand:
// the first show or the first access to a control loads the window (builds the
// widget and controls from the definition, then runs the load step); unload destroys
// the controls, and the next use loads it afresh. A hidden window keeps its controls,
// and showing it again runs no load step.
//
// Window code subscribes to control events by control name and event name; the
// subscriptions belong to the Window and survive unloads:
//
//   Window& menu = runtime.window("Form1");
//   menu.on("TombolTarvex2", "Click", [&] { runtime.program().end(); });
//   form2.onLoad([&] { ... });
//   form2.label("Label1").setVisible(false);
//   form2.userControl("XPFrame1").setProperty("Caption", "...");

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/controls/control.h"
#include "platform/forms/controls/control_window.h"
#include "platform/forms/definition/definition.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/forms/window/window_properties.h"
#include "platform/gdi/font.h"

class QWidget;

namespace forms {

struct ProgramServices;
class Label;
class TextBox;
class CheckBox;
class OptionButton;
class PictureBox;
class ImageControl;
class ShapeControl;
class LineControl;
class UserControlHost;
class TimerControl;
class WindowContents;

// Handlers of control events. `index` is the control's index in its collection (-1 for
// a single control); `args` are the event's arguments, which the handler may change.
using EventHandler = std::function<void(EventArgs& args, int index)>;

class Window final : public ControlWindow {
 public:
  Window(const ProgramServices& services, QString name);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const QString& name() const override { return name_; }
  // The program-wide services this window and its controls use.
  const ProgramServices& services() const override { return services_; }

  // --- life cycle -------------------------------------------------------------------
  // Loads the window if it is not loaded: reads the definition, builds the widget and
  // the controls in definition order, then runs the load step. Throws DefinitionError.
  void load();
  // Shows the window without blocking, centred on the screen (loading it first if
  // needed). With an owner the window belongs to it: it stays above it and has no
  // taskbar entry of its own.
  void show(Window* owner = nullptr);
  void hide();
  // Destroys the controls and the widget (the widget itself is deleted once the event
  // that is being handled has returned); the next use loads the window again. Safe to
  // call from a handler of one of the window's own controls.
  void unload();
  bool isLoaded() const;
  bool isVisible() const;
  Window* owner() const { return owner_; }

  // The load step: runs at the end of every load.
  void onLoad(std::function<void()> step) { loadStep_ = std::move(step); }
  // Runs at the start of every unload, while the controls still exist.
  void onUnload(std::function<void()> step) { unloadStep_ = std::move(step); }
  // A request to close the window from outside the program (Alt+F4, the window
  // manager, the end of the session) runs `handler` instead of closing the window:
  // the window decides, as its own exit button would. Without a handler the window
  // stays as it is, so no window is ever left hidden while the program runs on.
  void onCloseRequest(std::function<void()> handler) { closeRequest_ = std::move(handler); }

  // --- window properties --------------------------------------------------------------
  QString caption() const;  // the taskbar text
  void setCaption(const QString& caption);
  void setIcon(const QImage& icon);
  int width() const;   // twips, from the definition
  int height() const;
  // The font the window's user controls see as their ambient font.
  gdi::Font ambientFont() const override { return properties_.font; }
  // The window's background colour (BackColor; the desktop's button face by default).
  gdi::OleColor backColor() const override;
  // The top-level widget (loads the window).
  QWidget* widget() override;

  // --- controls (each access loads the window if needed) ---------------------------------
  // The control of that name (and index, for a collection member); throws
  // std::out_of_range naming the window and the control when there is none.
  Control& control(const QString& name, int index = -1);
  Control* findControl(const QString& name, int index = -1);
  // The members of a collection, by ascending index.
  std::vector<Control*> collection(const QString& name);
  // All controls in definition order.
  std::vector<Control*> controls();

  // Typed access; throws std::logic_error when the control is of another kind.
  template <class T>
  T& get(const QString& name, int index = -1) {
    Control& c = control(name, index);
    if (auto* typed = dynamic_cast<T*>(&c)) return *typed;
    throwWrongKind(c);
  }
  Label& label(const QString& name, int index = -1);
  TextBox& textBox(const QString& name, int index = -1);
  CheckBox& checkBox(const QString& name, int index = -1);
  OptionButton& optionButton(const QString& name, int index = -1);
  PictureBox& pictureBox(const QString& name, int index = -1);
  ImageControl& image(const QString& name, int index = -1);
  ShapeControl& shape(const QString& name, int index = -1);
  LineControl& line(const QString& name, int index = -1);
  UserControlHost& userControl(const QString& name, int index = -1);
  TimerControl& timer(const QString& name, int index = -1);

  // --- events -------------------------------------------------------------------------
  // Subscribes to an event of a control (or of every member of a collection, by the
  // collection's name). Event names: "Click", "DblClick", "MouseDown", ... as the
  // control raises them. A control name the window's definition does not have throws
  // std::invalid_argument naming the window and the control: such a handler would
  // never run. The check reads the control names of the definition; it does not load
  // the window.
  void on(const QString& controlName, const QString& eventName, EventHandler handler);
  void on(const QString& controlName, const QString& eventName, std::function<void()> handler);
  void on(const QString& controlName, const QString& eventName, std::function<void(EventArgs&)> handler);
  // Called by controls: runs the handlers for (control name, event name).
  void dispatch(const QString& controlName, int index, const QString& eventName, EventArgs& args) override;

  // --- definitions ----------------------------------------------------------------------
  // The current state of the window and its controls as a definition (for writing back).
  WindowDefinition currentDefinition();

 private:
  class Reaper;
  class CloseFilter;
  [[noreturn]] void throwWrongKind(const Control& control) const;
  bool definesControl(const QString& name) const;
  void centreOnScreen();

  const ProgramServices& services_;
  QString name_;
  std::unique_ptr<WindowContents> loaded_;
  WindowProperties properties_;  // meaningful while loaded; the font stays after an unload
  Window* owner_ = nullptr;
  std::function<void()> loadStep_;
  std::function<void()> unloadStep_;
  std::function<void()> closeRequest_;
  std::map<std::pair<QString, QString>, std::vector<EventHandler>> handlers_;  // (lower-case control, event)
  std::vector<Reaper*> reapers_;  // unloaded controls waiting to be deleted
};

}  // namespace forms
