#include "platform/forms/hosting/user_control_host.h"

#include <QDrag>
#include <QKeySequence>
#include <QShortcut>

#include "platform/forms/controls/control_window.h"
#include "platform/forms/hosting/user_control_widget.h"
#include "platform/forms/input/drag_and_drop.h"
#include "platform/forms/input/mouse_input.h"
#include "platform/forms/program/error_funnel.h"
#include "platform/forms/program/program.h"
#include "platform/forms/program/program_services.h"

#include <algorithm>

namespace forms {

bool UserControlHost::isExtenderKey(const QString& key) {
  for (const char* k : {"Left", "Top", "Width", "Height", "Visible"})
    if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
  return false;
}

UserControlHost::UserControlHost(ControlWindow& window, Control* parent, QString name, int index,
                                 std::unique_ptr<UserControl> control)
    : Control(window, parent, std::move(name), index), control_(std::move(control)) {
  widget_ = new UserControlWidget(this, containerWidget());
  control_->setSite(this);
  control_->created();
}

UserControlHost::~UserControlHost() {
  detach();
  control_->terminated();
  control_->setSite(nullptr);
}

void UserControlHost::detach() {
  if (detached_) return;
  detached_ = true;
  mouse().releaseCaptureOf(this);
  if (widget_) widget_->host = nullptr;
}

QWidget* UserControlHost::widget() const { return widget_; }
QWidget* UserControlHost::targetWidget() const { return widget_; }

bool UserControlHost::takesInput() const { return live() && control_->surface().enabled(); }

bool UserControlHost::hitsControl(QPoint local) const { return widget_ && widget_->hitsControl(local); }

void UserControlHost::loadFrom(const PropertyBag& bag) {
  control_->readProperties(bag);
  loaded_ = true;
  MouseInput::showSurfacePointer(*this);
  control_->resized();
}

void UserControlHost::initNew() {
  control_->initProperties();
  loaded_ = true;
  MouseInput::showSurfacePointer(*this);
  control_->resized();
}

void UserControlHost::resize(int widthTwips, int heightTwips) {
  // The surface is the truth for the size; sizeChanged() places the widget.
  control_->surface().setSizeTwips(widthTwips, heightTwips);
}

// Once loaded, every size change runs the control's resized(); before that the
// control's own wish holds (the load runs resized() itself); after the unload none.
bool UserControlHost::runsResized(const UserControl& control) const {
  if (detached_) return false;
  return loaded_ || ControlSite::runsResized(control);
}

void UserControlHost::sizeChanged() {
  const ControlSurface& s = control_->surface();
  storeSize(s.widthTwips(), s.heightTwips());
  applyGeometry();
}

bool UserControlHost::enabled() const {
  const QVariant v = control_->property(QStringLiteral("Enabled"));
  return v.isValid() ? v.toBool() : control_->surface().enabled();
}

void UserControlHost::setEnabled(bool enabled) {
  if (!control_->setProperty(QStringLiteral("Enabled"), enabled)) control_->surface().setEnabled(enabled);
}

QVariant UserControlHost::property(const QString& name) const {
  if (isExtenderKey(name)) return Control::property(name);
  return control_->property(name);
}

QString UserControlHost::setProperty(const QString& name, const QVariant& value) {
  if (isExtenderKey(name)) return Control::setProperty(name, value);
  if (control_->setProperty(name, value)) return {};
  return QStringLiteral("unknown property \"%1\" of %2 \"%3\"").arg(name, kind(), displayName());
}

void UserControlHost::writeProperties(PropertyBag& bag) const {
  bag.write(QStringLiteral("Left"), left(), 0);
  bag.write(QStringLiteral("Top"), top(), 0);
  bag.write(QStringLiteral("Width"), width(), 0);
  bag.write(QStringLiteral("Height"), height(), 0);
  bag.write(QStringLiteral("Visible"), visible(), true);
  PropertyBag own;
  control_->writeProperties(own);
  for (const auto& [key, value] : own.entries()) bag.set(key, value);
}

// --- ControlSite --------------------------------------------------------------------

AmbientProperties UserControlHost::ambient() const {
  AmbientProperties a;
  a.displayName = displayName();
  a.font = window().ambientFont();
  a.userMode = services().program.userMode();
  return a;
}

void UserControlHost::propertyChanged(const QString& name) {
  if (onPropertyChanged && !detached_) onPropertyChanged(name);
}

void UserControlHost::raiseEvent(const QString& name, EventArgs& args) {
  if (!detached_) Control::raiseEvent(name, args);
}

void UserControlHost::refresh() {
  if (detached_ || !widget_) return;
  widget_->showChanges();
}

void UserControlHost::windowRegionChanged(bool redraw) {
  if (!widget_) return;
  widget_->applyRegion(control_->surface().windowRegion());
  if (redraw) widget_->update();
}

const ProgramServices& UserControlHost::services() const { return window().services(); }
ErrorFunnel& UserControlHost::errors() const { return services().errors; }
MouseInput& UserControlHost::mouse() const { return services().mouse; }

void UserControlHost::setCapture() {
  if (!detached_) mouse().setCaptureHolder(this);
}

void UserControlHost::releaseCapture() {
  // ReleaseCapture frees the mouse whichever window holds it.
  mouse().setCaptureHolder(nullptr);
}

bool UserControlHost::hasCapture() const { return mouse().captureHolder() == this; }

gdi::Point UserControlHost::cursorPosScreen() const {
  const QPoint p = mouse().cursorPos();
  return {p.x(), p.y()};
}

gdi::Point UserControlHost::screenToClient(gdi::Point screen) const {
  if (!widget_) return screen;
  const QPoint p = widget_->mapFromGlobal(QPoint(screen.x, screen.y));
  return {p.x(), p.y()};
}

// SetCursor: the pointer changes now and stays until the next mouse move or press
// over the control that the control does not capture, when the surface's own mouse
// pointer applies again (mouse_input.h).
void UserControlHost::setCursor(CursorKind kind) { MouseInput::showPointer(*this, kind); }

void UserControlHost::mousePointerChanged() { MouseInput::showSurfacePointer(*this); }

// The control is the source: it may offer formats and narrow the allowed effects
// (none cancels), fills in offered formats on demand, hears every change of the effect
// the target would take, and finally the effect taken.
void UserControlHost::startDrag() {
  if (detached_ || !widget_) return;
  auto* data = new DragData([this](DragData& d, short format) {
    if (detached_) return;
    QVariant object = QVariant::fromValue(static_cast<QMimeData*>(&d));
    control_->oleSetData(object, format);
  });
  QVariant object = QVariant::fromValue(static_cast<QMimeData*>(data));
  std::int32_t allowed = dropEffect::kCopy | dropEffect::kMove;
  control_->oleStartDrag(object, allowed);
  if (detached_ || allowed == dropEffect::kNone) {
    delete data;
    return;
  }
  auto* drag = new QDrag(widget_);
  drag->setMimeData(data);
  QObject::connect(drag, &QDrag::actionChanged, widget_, [this](Qt::DropAction action) {
    if (detached_) return;
    std::int32_t effect = dropEffectsOf(action);
    bool defaultCursors = true;
    control_->oleGiveFeedback(effect, defaultCursors);
  });
  const Qt::DropAction taken = drag->exec(dropActionsOf(allowed), preferredDropAction(allowed));
  if (detached_) return;
  std::int32_t effect = dropEffectsOf(taken);
  control_->oleCompleteDrag(effect);
}

void UserControlHost::enabledChanged() {
  if (!widget_) return;
  const bool on = control_->surface().enabled();
  widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  if (!on) {
    // The window's focus widget, not hasFocus(): an inactive window still remembers
    // which control has its focus and would give the keys back to this one.
    if (widget_->window()->focusWidget() == widget_) widget_->clearFocus();
    mouse().releaseCaptureOf(this);
  }
}

// Alt with an access key, anywhere on the window, reaches the control while it is
// enabled.
void UserControlHost::accessKeysChanged() {
  for (const QPointer<QShortcut>& s : accessShortcuts_) delete s.data();
  accessShortcuts_.clear();
  if (!widget_) return;
  for (const QChar key : control_->surface().accessKeys()) {
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + key.toUpper()), widget_);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget_, [this] {
      if (takesInput())
        errors().guarded([&] { control_->accessKeyPressed(); });
    });
    accessShortcuts_.push_back(shortcut);
  }
}

// The widget under the pointer is this control's own (its mask and the see-through
// holes decide, as they decide where mouse input goes).
bool UserControlHost::cursorOverControl(const ControlSurface&) const {
  return mouse().cursorOverControl(*this);
}

// The container's device context carries its own colours: a hosted control's surface
// colours, or a window's background colour with the desktop's button text, which is
// what windows write in.
ContainerColours UserControlHost::containerColours() const {
  if (auto* container = dynamic_cast<const UserControlHost*>(parent())) {
    const ControlSurface& s = container->control().surface();
    return {gdi::translateOleColor(s.backColor()).value_or(0), gdi::translateOleColor(s.foreColor()).value_or(0)};
  }
  ContainerColours colours = ControlSite::containerColours();
  if (!parent()) colours.back = gdi::translateOleColor(window().backColor()).value_or(colours.back);
  return colours;
}

// What the container draws behind the control: the container widget renders the
// rectangle itself (with every other child, but not this control when the control
// has made itself zero-high first).
std::optional<gdi::Surface> UserControlHost::containerPixels(int width, int height) {
  if (!widget_ || !widget_->parentWidget()) return std::nullopt;
  std::optional<gdi::Surface> copy = gdi::Surface::create(width, height, 0);
  if (!copy) return std::nullopt;
  const QImage shot = widget_->parentWidget()->grab(QRect(widget_->pos(), QSize(width, height))).toImage();
  const gdi::Surface grabbed = gdi::Surface::fromImage(shot);
  const int w = std::min(width, grabbed.width()), h = std::min(height, grabbed.height());
  for (int y = 0; y < h; ++y) std::copy_n(grabbed.row(y), w, copy->row(y));
  return copy;
}

void UserControlHost::moveFocus(bool forward) {
  if (!widget_) return;
  QWidget* from = widget_;
  QWidget* to = from;
  // The next (or previous) widget in the window's focus chain that takes Tab focus.
  do {
    to = forward ? to->nextInFocusChain() : to->previousInFocusChain();
  } while (to != from && !((to->focusPolicy() & Qt::TabFocus) && to->isVisible() && to->isEnabled()));
  if (to != from) to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace forms
