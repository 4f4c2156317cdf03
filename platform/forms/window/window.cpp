/*
 * Runs a window's life cycle. load() parses the definition, creates a frameless top-level widget
 * with a close filter and has WindowBuilder fill a WindowContents and the window's properties_;
 * unload() hands the contents to a Reaper that the event loop deletes later. Most accessors call
 * load() first, so touching a control reloads an unloaded window. Event handlers are stored by
 * lower-cased control and event names on the Window, survive unloads, and are checked against the
 * definition's control names when subscribed. currentDefinition rebuilds a definition from
 * properties_ and the controls through describeWindow.
 */
#include "platform/forms/window/window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <stdexcept>

#include "platform/forms/controls/check_box.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/controls/line_control.h"
#include "platform/forms/controls/option_button.h"
#include "platform/forms/controls/picture_box.h"
#include "platform/forms/program/error_funnel.h"
#include "platform/forms/program/program_services.h"
#include "platform/forms/program/window_definitions.h"
#include "platform/forms/controls/shape_control.h"
#include "platform/forms/controls/text_box.h"
#include "platform/forms/controls/timer_control.h"
#include "platform/forms/hosting/user_control_host.h"
#include "platform/forms/window/window_builder.h"
#include "platform/forms/window/window_contents.h"

namespace forms {

// Holds the controls of an unloaded window until the event being handled has
// returned (deleteLater), so a handler may unload its own window.
class Window::Reaper : public QObject {
 public:
  // Takes sole ownership of the dead contents; the Window also lists the Reaper so its destructor
  // can delete any not yet reaped.
  Reaper(Window& window, std::unique_ptr<WindowContents> loaded) : window_(window), loaded_(std::move(loaded)) {}
  // Removes itself from the list whether the event loop or ~Window deletes it.
  ~Reaper() override { std::erase(window_.reapers_, this); }

 private:
  Window& window_;
  std::unique_ptr<WindowContents> loaded_;
};

// Turns a close request of the top-level widget into the window's close handler; the
// widget itself never closes on such a request.
class Window::CloseFilter : public QObject {
 public:
  CloseFilter(Window& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  // Swallows every Close event: ignore() keeps the widget open and returning true stops further
  // handling; the close handler, if set, runs through the error funnel's guarded call.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    event->ignore();
    if (window_.closeRequest_) window_.services_.errors.guarded(window_.closeRequest_);
    return true;
  }

 private:
  Window& window_;
};

Window::Window(const ProgramServices& services, QString name) : services_(services), name_(std::move(name)) {}

// The contents go first; each deleted reaper erases itself from reapers_, which is what ends the
// loop.
Window::~Window() {
  loaded_.reset();
  while (!reapers_.empty()) delete reapers_.back();
}

bool Window::isLoaded() const { return loaded_ != nullptr; }
bool Window::isVisible() const { return loaded_ && loaded_->top() && loaded_->top()->isVisible(); }

void Window::load() {
  if (loaded_) return;
  // Parsed before any widget exists, so a definition that fails to parse leaves nothing behind.
  const WindowDefinition definition = parseWindowDefinition(name_, services_.definitions.text(name_));
  // The contents are in place before the controls are built: a control finds its
  // container widget through the window.
  auto* top = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  top->setObjectName(name_);
  top->installEventFilter(new CloseFilter(*this, top));
  loaded_ = std::make_unique<WindowContents>(top);
  try {
    // If building throws, the contents are dropped and the error rethrown, so the window stays
    // unloaded and the load step does not run.
    WindowBuilder(*this, *loaded_, properties_).build(definition);
  } catch (...) {
    loaded_.reset();
    throw;
  }
  if (loadStep_) loadStep_();
}

// properties_ outlives an unload, so an unloaded window reports the default explicitly.
gdi::OleColor Window::backColor() const { return loaded_ ? properties_.backColor : 0x8000000F; }

QWidget* Window::widget() {
  load();
  return loaded_->top();
}

// --- showing and hiding ---------------------------------------------------------------

void Window::show(Window* owner) {
  load();
  owner_ = owner;
  QWidget* top = loaded_->top();
  Qt::WindowFlags flags = Qt::Window;
  if (properties_.borderless) flags |= Qt::FramelessWindowHint;
  // An owned window, like one kept out of the taskbar, has no taskbar entry of its own.
  if (owner || !properties_.showInTaskbar) flags |= Qt::Tool;
  // Asking the owner for its widget loads the owner if needed.
  QWidget* ownerWidget = owner ? owner->widget() : nullptr;
  // setParent hides the widget and rebuilds its native window, so it is called only when the
  // parent or flags change.
  if (top->parentWidget() != ownerWidget || top->windowFlags() != flags) top->setParent(ownerWidget, flags);
  centreOnScreen();
  top->show();
  top->raise();
  top->activateWindow();
}

void Window::centreOnScreen() {
  QWidget* top = loaded_->top();
  // The owner's screen is used only while the owner is loaded, since owner_->widget() would
  // otherwise load it.
  QScreen* screen = owner_ && owner_->isLoaded() ? owner_->widget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // A 640x480 widget in a 1280x720 area at (0,0) moves to (320, 120).
  top->move(area.x() + (area.width() - top->width()) / 2, area.y() + (area.height() - top->height()) / 2);
}

void Window::hide() {
  if (loaded_ && loaded_->top()) loaded_->top()->hide();
}

void Window::unload() {
  if (!loaded_) return;
  if (unloadStep_) unloadStep_();
  if (!loaded_) return;  // the unload step unloaded the window itself
  // loaded_ is emptied first, so isLoaded() is false from here on and a nested unload returns at
  // once.
  std::unique_ptr<WindowContents> dead = std::move(loaded_);
  for (const auto& c : dead->controls())
    if (auto* host = dynamic_cast<UserControlHost*>(c.get())) host->detach();
  if (dead->top()) {
    dead->top()->hide();
    dead->releaseOwnedWindows();
  }
  owner_ = nullptr;
  // Deletion is deferred to the event loop because the caller may be a handler running inside one
  // of these controls.
  auto* reaper = new Reaper(*this, std::move(dead));
  reapers_.push_back(reaper);
  reaper->deleteLater();
}

// --- window properties -----------------------------------------------------------------

QString Window::caption() const { return loaded_ ? properties_.caption : QString(); }

void Window::setCaption(const QString& caption) {
  load();
  properties_.caption = caption;
  loaded_->top()->setWindowTitle(caption);
}

void Window::setIcon(const QImage& icon) {
  load();
  // Clearing the key keeps currentDefinition from writing a key the new image did not come from.
  properties_.iconKey.clear();
  loaded_->top()->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

// The twip values from properties_, 0 while unloaded.
int Window::width() const { return loaded_ ? properties_.width : 0; }
int Window::height() const { return loaded_ ? properties_.height : 0; }

// --- controls ---------------------------------------------------------------------------

Control* Window::findControl(const QString& name, int index) {
  load();
  return loaded_->find(name, index);
}

Control& Window::control(const QString& name, int index) {
  if (Control* c = findControl(name, index)) return *c;
  throw std::out_of_range(QStringLiteral("%1 has no control \"%2\"")
                              .arg(name_, index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index))
                              .toStdString());
}

std::vector<Control*> Window::collection(const QString& name) {
  load();
  std::vector<Control*> members;
  for (const auto& c : loaded_->controls())
    if (c->index() >= 0 && c->name().compare(name, Qt::CaseInsensitive) == 0) members.push_back(c.get());
  std::sort(members.begin(), members.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
  return members;
}

std::vector<Control*> Window::controls() {
  load();
  std::vector<Control*> all;
  for (const auto& c : loaded_->controls()) all.push_back(c.get());
  return all;
}

void Window::throwWrongKind(const Control& control) const {
  throw std::logic_error(QStringLiteral("%1: \"%2\" is a %3").arg(name_, control.displayName(), control.kind()).toStdString());
}

Label& Window::label(const QString& name, int index) { return get<Label>(name, index); }
TextBox& Window::textBox(const QString& name, int index) { return get<TextBox>(name, index); }
CheckBox& Window::checkBox(const QString& name, int index) { return get<CheckBox>(name, index); }
OptionButton& Window::optionButton(const QString& name, int index) { return get<OptionButton>(name, index); }
PictureBox& Window::pictureBox(const QString& name, int index) { return get<PictureBox>(name, index); }
ImageControl& Window::image(const QString& name, int index) { return get<ImageControl>(name, index); }
ShapeControl& Window::shape(const QString& name, int index) { return get<ShapeControl>(name, index); }
LineControl& Window::line(const QString& name, int index) { return get<LineControl>(name, index); }
UserControlHost& Window::userControl(const QString& name, int index) { return get<UserControlHost>(name, index); }
TimerControl& Window::timer(const QString& name, int index) { return get<TimerControl>(name, index); }

// --- events ---------------------------------------------------------------------------------

// Whether the window has a control or a collection of that name: a loaded window
// answers from its controls, an unloaded one from the headers of its definition.
bool Window::definesControl(const QString& name) const {
  if (loaded_) return loaded_->hasName(name);
  // Compared ignoring case against the control names of the definition, without loading the
  // window.
  return services_.definitions.controlNames(name_).contains(name, Qt::CaseInsensitive);
}

void Window::on(const QString& controlName, const QString& eventName, EventHandler handler) {
  // A name the definition lacks fails here, at subscription, rather than leaving a handler that
  // would never run.
  if (!definesControl(controlName))
    throw std::invalid_argument(QStringLiteral("%1 has no control \"%2\" for a \"%3\" handler")
                                    .arg(name_, controlName, eventName)
                                    .toStdString());
  // Lower-cased keys make subscribing and dispatching ignore case; handlers for the same key
  // accumulate in subscription order.
  handlers_[{controlName.toLower(), eventName.toLower()}].push_back(std::move(handler));
}

void Window::on(const QString& controlName, const QString& eventName, std::function<void()> handler) {
  on(controlName, eventName, EventHandler([h = std::move(handler)](EventArgs&, int) { h(); }));
}

void Window::on(const QString& controlName, const QString& eventName, std::function<void(EventArgs&)> handler) {
  on(controlName, eventName, EventHandler([h = std::move(handler)](EventArgs& args, int) { h(args); }));
}

void Window::dispatch(const QString& controlName, int index, const QString& eventName, EventArgs& args) {
  auto it = handlers_.find({controlName.toLower(), eventName.toLower()});
  if (it == handlers_.end()) return;
  // A handler may subscribe further handlers; run the ones there were when the event came.
  const std::vector<EventHandler> handlers = it->second;
  // Runs a copy, so a handler that subscribes more handlers does not change this loop.
  for (const EventHandler& h : handlers) h(args, index);
}

// --- writing back -------------------------------------------------------------------------------

WindowDefinition Window::currentDefinition() {
  load();
  return describeWindow(name_, properties_, loaded_->controls(), services_.pictures);
}

}  // namespace forms
