#pragma once
// Hosts a forms::UserControl on a window: a child widget that shows the control's
// surface image and is the control's ControlSite. It delivers the mouse, keyboard and
// focus to the control (a click is press, release, click; a double click is press,
// release, click, double click, release; a disabled surface gets no input), applies
// the window region to what is shown and to where the mouse hits, keeps the mouse
// capture, sets cursors, resizes with the control and passes raised events on to the
// window's handlers for this control. Other controls can be children of it.
//
// The extender properties (Left, Top, Width, Height, Visible) belong to the host;
// every other property is the user control's own, read and written through its
// PropertyBag.

#include <QPointer>
#include <QShortcut>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/controls/control.h"
#include "platform/forms/hosting/widget_host.h"
#include "platform/forms/usercontrol/user_control.h"

namespace forms {

struct ProgramServices;
class UserControlWidget;

class UserControlHost : public Control, public ControlSite, public WidgetHost {
 public:
  // Takes ownership of `control`.
  UserControlHost(ControlWindow& window, Control* parent, QString name, int index, std::unique_ptr<UserControl> control);
  ~UserControlHost() override;

  QString kind() const override { return control_->className(); }
  QWidget* widget() const override;

  UserControl& control() override { return *control_; }
  const UserControl& control() const override { return *control_; }
  // The hosted control as its own class, e.g. host.as<TombolTarvex>(); nullptr for another class.
  template <class T>
  T* as() { return dynamic_cast<T*>(control_.get()); }

  // Size changes go to the surface (and so to the control's resized()).
  void resize(int widthTwips, int heightTwips) override;
  // Enabled is the control's own property ("Enabled") when it has one, else the surface's.
  bool enabled() const override;  // also what screen readers are told
  void setEnabled(bool enabled) override;

  // Properties by name: extender ones here, the rest through the control.
  QVariant property(const QString& name) const override;
  QString setProperty(const QString& name, const QVariant& value) override;
  // Extender properties, then what the control writes to its bag.
  void writeProperties(PropertyBag& bag) const override;

  // The keys that belong to the host rather than to the control: Left, Top, Width,
  // Height, Visible.
  static bool isExtenderKey(const QString& key);

  // Builds the control from stored properties (the extender keys are taken out first):
  // readProperties(bag), then the first resized(). Called once by the window loader.
  void loadFrom(const PropertyBag& bag);
  // A new instance without stored properties: initProperties(), then resized().
  void initNew();

  // Called with the name of every property the control announces (PropertyChanged).
  std::function<void(const QString& name)> onPropertyChanged;

  // --- ControlSite --------------------------------------------------------------
  AmbientProperties ambient() const override;
  void propertyChanged(const QString& name) override;
  void raiseEvent(const QString& name, EventArgs& args) override;
  void refresh() override;
  void windowRegionChanged(bool redraw) override;
  void sizeChanged() override;
  bool runsResized(const UserControl& control) const override;
  void setCapture() override;
  void releaseCapture() override;
  bool hasCapture() const override;
  gdi::Point cursorPosScreen() const override;
  gdi::Point screenToClient(gdi::Point screen) const override;
  void setCursor(CursorKind kind) override;
  void startDrag() override;
  void enabledChanged() override;
  void mousePointerChanged() override;
  void accessKeysChanged() override;
  bool cursorOverControl(const ControlSurface& surface) const override;
  ContainerColours containerColours() const override;
  std::optional<gdi::Surface> containerPixels(int width, int height) override;
  void moveFocus(bool forward) override;

  // After an unload: the control gets no more input or notifications, even while the
  // handler that unloaded the window is still running.
  void detach();
  bool detached() const override { return detached_; }

  // --- MouseTarget and WidgetHost: what the mouse and the widget ask -------------------
  QWidget* targetWidget() const override;
  bool takesInput() const override;
  bool hitsControl(QPoint local) const override;
  bool live() const override { return loaded_ && !detached_; }
  ErrorFunnel& errors() const override;
  MouseInput& mouse() const override;
  void widgetDestroyed() override { widget_ = nullptr; }

 private:
  const ProgramServices& services() const;  // those of the control's window

  std::unique_ptr<UserControl> control_;
  UserControlWidget* widget_;
  std::vector<QPointer<QShortcut>> accessShortcuts_;  // owned by the widget, which may go first
  bool loaded_ = false;
  bool detached_ = false;
};

}  // namespace forms
