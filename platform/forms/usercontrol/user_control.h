#pragma once
// The base of the program's own controls (XPFrame, TombolTarvex, Tombol). A control
// derives from UserControl, draws on its ControlSurface, persists itself through a
// PropertyBag and raises events to its host. The host (a widget on a window, or
// nothing at all in tests and tools) is a ControlSite.
//
// Lifecycle as the host drives it:
//   created()                      right after construction
//   initProperties()               a new instance without stored properties, or
//   readProperties(bag)            an instance loaded from a window definition
//   resized() / shown()            size changes and every show
//   hidden()                       the control is hidden
//   ambientChanged()               the host's ambient properties changed
//   accessKeyPressed()             one of the surface's access keys was pressed
//   terminated()                   before destruction
// Input arrives through the handler functions below, in the delivery orders of the
// runtime (a click is press, release, click; a double click is press, release, click,
// double click, release); a disabled surface gets none.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/forms/usercontrol/control_error.h"
#include "platform/forms/usercontrol/control_site.h"
#include "platform/forms/usercontrol/control_surface.h"
#include "platform/forms/definition/property_bag.h"
#include "platform/gdi/font.h"

namespace forms {

// Mouse buttons and shift state as the handlers receive them.
namespace mouse {
inline constexpr short kLeft = 1;
inline constexpr short kRight = 2;
inline constexpr short kMiddle = 4;
}  // namespace mouse
namespace shift {
inline constexpr short kShift = 1;
inline constexpr short kCtrl = 2;
inline constexpr short kAlt = 4;
}  // namespace shift
// Drag and drop: the effects a drag allows or takes, the states of a drag over a
// target, and the data formats a source is asked to fill in.
namespace dropEffect {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kCopy = 1;
inline constexpr std::int32_t kMove = 2;
inline constexpr std::int32_t kLink = 4;
}  // namespace dropEffect
namespace dragState {
inline constexpr short kEnter = 0;
inline constexpr short kLeave = 1;
inline constexpr short kOver = 2;
}  // namespace dragState
namespace dataFormat {
inline constexpr short kText = 1;
inline constexpr short kBitmap = 2;
inline constexpr short kFiles = 15;
}  // namespace dataFormat

// What a screen reader is told about a control: what it is, what it is called and
// what state it is in.
struct AccessibleDescription {
  enum class Role { Pane, Button, CheckBox };
  Role role = Role::Pane;
  QString name;
  bool pressed = false;
  bool checkable = false;
  bool checked = false;

  // A push button, read as a check box that is ticked while `checked` where it
  // behaves as one.
  static AccessibleDescription button(QString name, bool pressed, bool asCheckBox, bool checked) {
    AccessibleDescription d;
    d.name = std::move(name);
    d.pressed = pressed;
    d.role = asCheckBox ? Role::CheckBox : Role::Button;
    d.checkable = asCheckBox;
    d.checked = asCheckBox && checked;
    return d;
  }
};

class UserControl : private SurfaceOwner {
 public:
  explicit UserControl(QString className);
  virtual ~UserControl();
  UserControl(const UserControl&) = delete;
  UserControl& operator=(const UserControl&) = delete;

  const QString& className() const { return className_; }
  ControlSurface& surface() { return surface_; }
  const ControlSurface& surface() const { return surface_; }

  // The site; nullptr until a host attaches one (then events go nowhere, ambient
  // properties are the defaults: run mode, display name = class name).
  void setSite(ControlSite* site);
  ControlSite* site() const { return site_; }

  // Properties by name, for window definitions and tools: these go through the
  // control's own getters and setters. Unknown names return an invalid QVariant / false.
  virtual QVariant property(const QString& name) const;
  virtual bool setProperty(const QString& name, const QVariant& value);

  // --- lifecycle (called by the host) ------------------------------------------------
  virtual void created() {}
  virtual void initProperties() {}
  virtual void readProperties(const PropertyBag& bag) { (void)bag; }
  virtual void writeProperties(PropertyBag& bag) const { (void)bag; }
  // Runs after a size change of the surface when the site says so (runsResized);
  // a host also runs it once after loading the properties.
  virtual void resized() {}
  // Whether every size change runs resized() at once where the site leaves it to the
  // control (off a window: tests, tools; on a window until it has loaded the control).
  // A control that lays itself out on every size change, also one it makes itself
  // while painting, says yes.
  virtual bool resizedOnEverySizeChange() const { return false; }
  virtual void shown() {}
  virtual void paintRequested() {}
  virtual void hidden() {}
  virtual void ambientChanged() {}
  virtual void accessKeyPressed() {}
  virtual void terminated() {}

  // --- input (called by the host) -----------------------------------------------------
  virtual void mouseDown(short button, short shift, float x, float y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void mouseMove(short button, short shift, float x, float y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void mouseUp(short button, short shift, float x, float y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void click() {}
  virtual void dblClick() {}
  virtual void keyDown(short& keyCode, short& shift) { (void)keyCode, (void)shift; }
  virtual void keyPress(short& keyAscii) { (void)keyAscii; }
  virtual void keyUp(short& keyCode, short& shift) { (void)keyCode, (void)shift; }
  virtual void gotFocus() {}
  virtual void lostFocus() {}

  // --- drag and drop (called by the host) ------------------------------------------------
  // `data` holds the dragged data (a QMimeData*); effects are dropEffect values. As a
  // drop target the control hears of data dragged over it (`state` dragEnter, dragLeave
  // or dragOver) and dropped on it; `effect` arrives as the effects the source allows
  // and the control may narrow it (0 refuses the drop). As the source of a drag it
  // started with ControlSurface::startDrag(): the start (it may change the allowed
  // effects, 0 cancels), each format a target asks for that holds no data yet, every
  // change of the effect the target would take, and the end with the effect taken.
  virtual void oleDragOver(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y,
                           short& state) {
    (void)data, (void)effect, (void)button, (void)shift, (void)x, (void)y, (void)state;
  }
  virtual void oleDragDrop(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y) {
    (void)data, (void)effect, (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void oleStartDrag(QVariant& data, std::int32_t& allowedEffects) { (void)data, (void)allowedEffects; }
  virtual void oleSetData(QVariant& data, short& dataFormat) { (void)data, (void)dataFormat; }
  virtual void oleGiveFeedback(std::int32_t& effect, bool& defaultCursors) { (void)effect, (void)defaultCursors; }
  virtual void oleCompleteDrag(std::int32_t& effect) { (void)effect; }

  // For assistive tools; a control that is not a plain pane says what it is.
  virtual AccessibleDescription accessibleDescription() const { return {}; }

 protected:
  // PropertyChanged: tells the host that a property changed.
  void propertyChanged(const QString& name);
  // Raises an event to the host; `args` may be changed by the host.
  void raiseEvent(const QString& name, EventArgs& args);
  void raiseEvent(const QString& name) { EventArgs none; raiseEvent(name, none); }
  AmbientProperties ambient() const;
  // Raises an error to the caller of the current property or method.
  [[noreturn]] void raiseError(int number, const QString& description) const {
    throw ControlError(number, description);
  }

 private:
  // The one way a size change of the surface reaches resized().
  void surfaceResized() override;

  QString className_;
  ControlSurface surface_;
  ControlSite* site_ = nullptr;
};

}  // namespace forms
