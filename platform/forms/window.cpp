/*
 * Builds a top-level window and its controls from a parsed window definition. It shows, hides and
 * unloads the window, hands out controls by name and index, routes control events to subscribed
 * handlers and writes the current state back out as a definition. Everything that exists only
 * while the window is loaded lives in one Loaded object held by loaded_: load() creates it through
 * build(), and unload() moves it into a Reaper that deleteLater() destroys. Most accessors call
 * load() first, so touching a control of an unloaded window loads it again. Handlers, the owner
 * and the load, unload and close steps belong to the Window itself and outlive any one Loaded.
 */
#include "platform/forms/window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <set>
#include <stdexcept>

#include "platform/forms/check_box.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/qt_look.h"
#include "platform/forms/runtime.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"
#include "platform/forms/user_control_host.h"

namespace forms {

namespace {
// Key used by byId: the bare name for a single control (index < 0), otherwise name(index), always
// lower-cased so lookups ignore case; for example ("Option1", 2) gives "option1(2)".
QString controlId(const QString& name, int index) {
  return (index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index)).toLower();
}

// True for text boxes, check boxes, option buttons, picture boxes and user control hosts; build()
// raises the widgets of these above the other controls.
bool isWindowedKind(const Control& c) {
  return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const CheckBox*>(&c) ||
         dynamic_cast<const OptionButton*>(&c) || dynamic_cast<const PictureBox*>(&c) ||
         dynamic_cast<const UserControlHost*>(&c);
}

// Only picture boxes and user control hosts may be named as a parent; buildControl rejects any
// other kind with a definition error.
bool isContainer(const Control& c) {
  return dynamic_cast<const PictureBox*>(&c) || dynamic_cast<const UserControlHost*>(&c);
}
}  // namespace

// What exists while the window is loaded.
struct Window::Loaded {
  // A guarded pointer that turns null if the widget is deleted elsewhere, which is why the
  // destructor, isVisible and hide test it before use.
  QPointer<QWidget> top;
  // Owns the controls in build order, which is definition order; a parent always precedes its
  // children because buildControl only accepts parents already built.
  std::vector<std::unique_ptr<Control>> controls;
  std::map<QString, Control*> byId;  // controlId() -> control
  QString caption;
  int width = 0, height = 0;
  // Stays true unless BorderStyle converts to a value other than 0, that is "sizable".
  bool borderless = true;
  bool showInTaskbar = false;
  QString iconKey;
  // The same value backColor() reports for an unloaded window and currentDefinition passes as the
  // default.
  gdi::OleColor backColor = 0x8000000F;

  ~Loaded() {
    // Children first, then the widgets. Windows owned by this one live on by themselves.
    while (!controls.empty()) controls.pop_back();
    if (!top) return;
    // A top-level widget parented to top (a window shown with this one as owner) is given a null
    // parent with its own flags kept, so deleting top does not take it along.
    for (QObject* child : top->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && w->isWindow()) w->setParent(nullptr, w->windowFlags());
    }
    // Deleting the widget also deletes the CloseFilter, which build() made a child of it.
    delete top.data();
  }
};

// Holds the controls of an unloaded window until the event being handled has
// returned (deleteLater), so a handler may unload its own window.
class Window::Reaper : public QObject {
 public:
  // Takes sole ownership of the dead contents; the Window also lists the Reaper in reapers_ so its
  // own destructor can delete any reaper not yet reaped.
  Reaper(Window& window, std::unique_ptr<Loaded> loaded) : window_(window), loaded_(std::move(loaded)) {}
  // Removes itself from the list whether the event loop or ~Window deletes it, so reapers_ holds
  // only live reapers.
  ~Reaper() override { std::erase(window_.reapers_, this); }

 private:
  Window& window_;
  std::unique_ptr<Loaded> loaded_;
};

// Turns a close request of the top-level widget into the window's close handler; the
// widget itself never closes on such a request.
class Window::CloseFilter : public QObject {
 public:
  CloseFilter(Window& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  // Swallows every Close event: ignore() keeps the widget open and returning true stops further
  // handling; the close handler, if set, runs through runtime_.guarded. All other events pass on
  // unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    event->ignore();
    if (window_.closeRequest_) window_.runtime_.guarded(window_.closeRequest_);
    return true;
  }

 private:
  Window& window_;
};

Window::Window(Runtime& runtime, QString name) : runtime_(runtime), name_(std::move(name)) {}

// The contents go first; then each reaper is deleted, and since its destructor erases it from
// reapers_, the loop ends once the list is empty.
Window::~Window() {
  loaded_.reset();
  while (!reapers_.empty()) delete reapers_.back();
}

bool Window::isLoaded() const { return loaded_ != nullptr; }
bool Window::isVisible() const { return loaded_ && loaded_->top && loaded_->top->isVisible(); }

// Does nothing while loaded, so the load step runs only when contents are really built; if build
// throws, the window stays unloaded and the load step does not run.
void Window::load() {
  if (loaded_) return;
  build(parseWindowDefinition(name_, runtime_.definitionText(name_)));
  if (loadStep_) loadStep_();
}

gdi::OleColor Window::backColor() const { return loaded_ ? loaded_->backColor : 0x8000000F; }

// Never returns without a widget: load() either fills loaded_ or throws.
QWidget* Window::widget() {
  load();
  return loaded_->top;
}

// --- building from a definition ------------------------------------------------------

namespace {

// The window's own properties in a definition.
struct WindowPropertyDescription {
  const char* name;
  ValueType type;
  // The allowed words of an Enum property, passed to convertPropertyValue; build() treats a
  // BorderStyle value of 0 as borderless.
  std::vector<const char*> words;
};
// The window properties build() accepts; a definition key that matches none of these names,
// ignoring case, is a definition error.
const WindowPropertyDescription kWindowProperties[] = {
    {"Caption", ValueType::Text, {}},        {"Width", ValueType::Integer, {}},
    {"Height", ValueType::Integer, {}},      {"BorderStyle", ValueType::Enum, {"none", "sizable"}},
    {"ShowInTaskbar", ValueType::Boolean, {}}, {"Icon", ValueType::Picture, {}},
    {"Font", ValueType::Font, {}},           {"BackColor", ValueType::Color, {}}};

// Creates a built-in control for a kind name compared ignoring case, or returns null so
// buildControl can try the runtime's registered user control kinds.
std::unique_ptr<Control> makeStandard(const QString& kind, Window& w, Control* parent, const QString& name, int index) {
  auto is = [&](const char* k) { return kind.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
  if (is("Label")) return std::make_unique<Label>(w, parent, name, index);
  if (is("TextBox")) return std::make_unique<TextBox>(w, parent, name, index);
  if (is("CheckBox")) return std::make_unique<CheckBox>(w, parent, name, index);
  if (is("OptionButton")) return std::make_unique<OptionButton>(w, parent, name, index);
  if (is("PictureBox")) return std::make_unique<PictureBox>(w, parent, name, index);
  if (is("Image")) return std::make_unique<ImageControl>(w, parent, name, index);
  if (is("Shape")) return std::make_unique<ShapeControl>(w, parent, name, index);
  if (is("Line")) return std::make_unique<LineControl>(w, parent, name, index);
  if (is("Timer")) return std::make_unique<TimerControl>(w, parent, name, index);
  return nullptr;
}

}  // namespace

void Window::build(const WindowDefinition& def) {
  // A fresh Loaded comes first so buildControl can register controls in it; any exception below
  // discards everything built so far and rethrows.
  loaded_ = std::make_unique<Loaded>();
  // Created frameless; show() later sets the real flags from BorderStyle and ShowInTaskbar.
  loaded_->top = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
  loaded_->top->setObjectName(name_);
  loaded_->top->installEventFilter(new CloseFilter(*this, loaded_->top));
  try {
    // Reset on every build so a font from an earlier load does not linger when this definition has
    // no Font.
    ambientFont_ = gdi::Font{};
    // The window's own properties.
    for (const auto& [key, value] : def.properties.entries()) {
      const WindowPropertyDescription* desc = nullptr;
      for (const WindowPropertyDescription& s : kWindowProperties)
        if (key.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) desc = &s;
      if (!desc) throw DefinitionError(name_, def.lineOf(key), QStringLiteral("unknown property \"%1\" of the window").arg(key));
      QVariant v;
      if (QString error = convertPropertyValue(desc->type, desc->words, value, v); !error.isEmpty())
        throw DefinitionError(name_, def.lineOf(key), QStringLiteral("%1 %2").arg(QLatin1String(desc->name), error));
      // The table's spelling, not the key's, is compared below, so a key written "caption" still
      // sets the caption.
      const QString n = QString::fromLatin1(desc->name);
      if (n == u"Caption") loaded_->caption = v.toString();
      else if (n == u"Width") loaded_->width = v.toInt();
      else if (n == u"Height") loaded_->height = v.toInt();
      else if (n == u"BorderStyle") loaded_->borderless = v.toInt() == 0;
      else if (n == u"ShowInTaskbar") loaded_->showInTaskbar = v.toBool();
      else if (n == u"Font") ambientFont_ = v.value<gdi::Font>();
      else if (n == u"BackColor") loaded_->backColor = v.toUInt();
      else if (n == u"Icon") {
        loaded_->iconKey = v.value<PictureKey>().key;
        // An empty key means no icon; a non-empty key must name a picture the runtime has, or the
        // line of the Icon key is reported.
        if (!loaded_->iconKey.isEmpty() && runtime_.picture(loaded_->iconKey).isNull())
          throw DefinitionError(name_, def.lineOf(key), QStringLiteral("no picture named \"%1\"").arg(loaded_->iconKey));
      }
    }
    QWidget* top = loaded_->top;
    top->setWindowTitle(loaded_->caption);
    if (!loaded_->iconKey.isEmpty()) top->setWindowIcon(QIcon(QPixmap::fromImage(runtime_.picture(loaded_->iconKey))));
    // The definition gives twips; the widget gets a fixed pixel size converted from them, so it
    // cannot be resized.
    top->setFixedSize(twipsToPixels(loaded_->width), twipsToPixels(loaded_->height));
    QPalette p = top->palette();
    p.setColor(QPalette::Window, toQColor(loaded_->backColor));
    top->setPalette(p);
    // Without auto-fill a top-level QWidget does not paint the palette's Window colour as its
    // background.
    top->setAutoFillBackground(true);

    // In definition order, which is what lets a control name an earlier control as its parent.
    for (const ControlDefinition& c : def.controls) buildControl(c);

    // Windowed controls lie above the drawn ones (labels, images, shapes, lines) of
    // their container; among themselves they keep the definition order.
    for (auto& c : loaded_->controls)
      if (isWindowedKind(*c)) c->widget()->raise();
  } catch (...) {
    loaded_.reset();
    throw;
  }
}

void Window::buildControl(const ControlDefinition& c) {
  auto fail = [&](int line, const QString& reason) { throw DefinitionError(name_, line, reason); };
  Control* parent = nullptr;
  // A parent named like the window itself, ignoring case, places the control directly on the
  // window, leaving parent null.
  if (c.parent.compare(name_, Qt::CaseInsensitive) != 0) {
    // Looked up by bare name (index -1), so a collection member can never serve as a parent.
    auto it = loaded_->byId.find(controlId(c.parent, -1));
    if (it == loaded_->byId.end()) fail(c.line, QStringLiteral("parent \"%1\" is not defined above").arg(c.parent));
    parent = it->second;
    if (!isContainer(*parent))
      fail(c.line, QStringLiteral("\"%1\" is a %2 and cannot hold controls").arg(c.parent, parent->kind()));
  }
  // Pictures named in the definition must exist.
  for (const auto& [key, value] : c.properties.entries()) {
    // Picture keys are checked before the control exists, so a missing picture fails with the line
    // of that property.
    if (value.metaType() != QMetaType::fromType<PictureKey>()) continue;
    const QString pictureKey = value.value<PictureKey>().key;
    if (!pictureKey.isEmpty() && runtime_.picture(pictureKey).isNull())
      fail(c.lineOf(key), QStringLiteral("no picture named \"%1\"").arg(pictureKey));
  }

  std::unique_ptr<Control> made = makeStandard(c.kind, *this, parent, c.name, c.index);
  UserControlHost* host = nullptr;
  if (!made) {
    // Not a built-in kind: the runtime must know the kind, and the instance it creates is wrapped
    // in a UserControlHost.
    if (!runtime_.hasControlKind(c.kind)) fail(c.line, QStringLiteral("unknown control kind \"%1\"").arg(c.kind));
    auto owned = std::make_unique<UserControlHost>(*this, parent, c.name, c.index, runtime_.createControl(c.kind));
    host = owned.get();
    made = std::move(owned);
  }
  Control& control = *made;
  // A later control with the same name and index overwrites this map entry, while both stay in
  // controls.
  loaded_->byId[controlId(c.name, c.index)] = made.get();
  loaded_->controls.push_back(std::move(made));
  // Geometry is applied before any property; a property error then fails with the line of that
  // key.
  control.applyGeometry();

  if (!host) {
    for (const auto& [key, value] : c.properties.entries())
      if (QString error = control.setProperty(key, value); !error.isEmpty()) fail(c.lineOf(key), error);
  } else {
    loadUserControl(*host, c);
  }
  // finishLoading runs only after every property is set; the control's own visible() value is then
  // applied to it once more.
  control.finishLoading();
  control.setVisible(control.visible());
}

// A user control reads its own properties from a bag; the host keeps the extender
// ones. Every key the control does not read, and every value whose type differs from
// the default it reads the key with, is an error of the definition.
void Window::loadUserControl(UserControlHost& host, const ControlDefinition& c) {
  auto fail = [&](int line, const QString& reason) { throw DefinitionError(name_, line, reason); };
  PropertyBag own;
  for (const auto& [key, value] : c.properties.entries()) {
    // Extender keys go through the base Control::setProperty, bypassing any override in
    // UserControlHost.
    if (UserControlHost::isExtenderKey(key)) {
      if (QString error = host.Control::setProperty(key, value); !error.isEmpty()) fail(c.lineOf(key), error);
    } else if (value.metaType() == QMetaType::fromType<PictureKey>()) {
      const QString pictureKey = value.value<PictureKey>().key;
      // Picture keys are turned into drawing pictures before the control reads the bag; an empty
      // key gives an empty gdi::Picture.
      own.set(key, QVariant::fromValue(pictureKey.isEmpty() ? gdi::Picture() : runtime_.drawingPicture(pictureKey)));
    } else {
      own.set(key, value);
    }
  }
  std::set<QString> readKeys;
  QString typeError;
  int typeErrorLine = 0;
  // While loadFrom runs, each read is recorded by key and the stored value is matched against the
  // default the control reads it with.
  own.observeReads([&](const QString& key, const QVariant& def) {
    readKeys.insert(key.toLower());
    for (auto& [k, stored] : own.entries()) {
      if (k.compare(key, Qt::CaseInsensitive) != 0) continue;
      QVariant adjusted;
      const QString error = matchDefault(stored, def, adjusted);
      // Only the first type error is kept with its line; it is raised after loadFrom has returned,
      // not from inside the observer.
      if (!error.isEmpty() && typeError.isEmpty()) {
        typeError = QStringLiteral("%1 of %2 \"%3\" %4").arg(k, c.kind, host.displayName(), error);
        typeErrorLine = c.lineOf(k);
      }
      // A successful match that yields another type replaces the stored value; a failed match
      // leaves it as it was.
      if (error.isEmpty() && adjusted.metaType() != stored.metaType()) own.set(k, adjusted);
      break;
    }
  });
  host.loadFrom(own);
  // The observer captures these locals by reference, so it is removed before they go out of scope.
  own.observeReads(nullptr);
  if (!typeError.isEmpty()) fail(typeErrorLine, typeError);
  // Any stored key the control never read during loadFrom, compared ignoring case, is reported as
  // an unknown property.
  for (const auto& [key, value] : own.entries())
    if (!readKeys.count(key.toLower()))
      fail(c.lineOf(key), QStringLiteral("unknown property \"%1\" of %2 \"%3\"").arg(key, c.kind, host.displayName()));
}

// --- showing and hiding ---------------------------------------------------------------

void Window::show(Window* owner) {
  load();
  // Recorded even when the window is already shown; centreOnScreen uses it to pick the screen.
  owner_ = owner;
  QWidget* top = loaded_->top;
  Qt::WindowFlags flags = Qt::Window;
  if (loaded_->borderless) flags |= Qt::FramelessWindowHint;
  // An owned window, like one kept out of the taskbar, has no taskbar entry of its own.
  if (owner || !loaded_->showInTaskbar) flags |= Qt::Tool;
  // Asking the owner for its widget loads the owner if it is not loaded.
  QWidget* ownerWidget = owner ? owner->widget() : nullptr;
  // setParent hides the widget and rebuilds its native window, so it is called only when the
  // parent or flags actually change.
  if (top->parentWidget() != ownerWidget || top->windowFlags() != flags) top->setParent(ownerWidget, flags);
  centreOnScreen();
  top->show();
  // raise and activateWindow also bring an already visible window to the front.
  top->raise();
  top->activateWindow();
}

void Window::centreOnScreen() {
  QWidget* top = loaded_->top;
  // The owner's screen is used only while the owner is loaded, since owner_->widget() would
  // otherwise load it.
  QScreen* screen = owner_ && owner_->isLoaded() ? owner_->widget()->screen() : QGuiApplication::primaryScreen();
  // With no screen the position stays as it is.
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Centres the widget in the available area: a 400x300 widget in a 1920x1040 area at (0,0) moves
  // to (760, 370).
  top->move(area.x() + (area.width() - top->width()) / 2, area.y() + (area.height() - top->height()) / 2);
}

void Window::hide() {
  // Hiding keeps the controls; the next show runs no load step.
  if (loaded_ && loaded_->top) loaded_->top->hide();
}

void Window::unload() {
  if (!loaded_) return;
  // The unload step runs while the controls still exist and may itself unload the window.
  if (unloadStep_) unloadStep_();
  if (!loaded_) return;  // the unload step unloaded the window itself
  // loaded_ is emptied first, so from here on isLoaded() is false and a nested unload returns at
  // once.
  std::unique_ptr<Loaded> dead = std::move(loaded_);
  for (auto& c : dead->controls)
    if (auto* host = dynamic_cast<UserControlHost*>(c.get())) host->detach();
  if (dead->top) {
    dead->top->hide();
    // Top-level widgets parented to top are given a null parent, keeping their flags, so they
    // outlive it.
    for (QObject* child : dead->top->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && w->isWindow()) w->setParent(nullptr, w->windowFlags());
    }
  }
  owner_ = nullptr;
  // Deletion is deferred to the event loop because the caller may be a handler running inside one
  // of these controls or widgets.
  auto* reaper = new Reaper(*this, std::move(dead));
  reapers_.push_back(reaper);
  reaper->deleteLater();
}

// --- window properties -----------------------------------------------------------------

QString Window::caption() const { return loaded_ ? loaded_->caption : QString(); }

void Window::setCaption(const QString& caption) {
  load();
  // The caption lives in Loaded, so it lasts until unload; the next load reads the definition's
  // caption again.
  loaded_->caption = caption;
  loaded_->top->setWindowTitle(caption);
}

void Window::setIcon(const QImage& icon) {
  load();
  // Clearing the key makes currentDefinition write an empty Icon key, as the image given here has
  // none.
  loaded_->iconKey.clear();
  loaded_->top->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

// The twip values from the definition, 0 while unloaded.
int Window::width() const { return loaded_ ? loaded_->width : 0; }
int Window::height() const { return loaded_ ? loaded_->height : 0; }

// --- controls ---------------------------------------------------------------------------

Control* Window::findControl(const QString& name, int index) {
  load();
  // The same lower-cased key as buildControl uses; returns null rather than throwing.
  auto it = loaded_->byId.find(controlId(name, index));
  return it == loaded_->byId.end() ? nullptr : it->second;
}

Control& Window::control(const QString& name, int index) {
  if (Control* c = findControl(name, index)) return *c;
  // The message names the control as name(index) for a collection member, the bare name otherwise.
  throw std::out_of_range(QStringLiteral("%1 has no control \"%2\"")
                              .arg(name_, index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index))
                              .toStdString());
}

std::vector<Control*> Window::collection(const QString& name) {
  load();
  std::vector<Control*> members;
  for (auto& c : loaded_->controls)
    if (c->index() >= 0 && c->name().compare(name, Qt::CaseInsensitive) == 0) members.push_back(c.get());
  // Sorted by index only, so gaps such as 0, 2, 5 keep their order without placeholders.
  std::sort(members.begin(), members.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
  return members;
}

std::vector<Control*> Window::controls() {
  load();
  std::vector<Control*> all;
  for (auto& c : loaded_->controls) all.push_back(c.get());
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

void Window::on(const QString& controlName, const QString& eventName, EventHandler handler) {
  // Keys are lower-cased so subscribing and dispatching ignore case; handlers for the same key
  // accumulate in subscription order.
  handlers_[{controlName.toLower(), eventName.toLower()}].push_back(std::move(handler));
}

void Window::on(const QString& controlName, const QString& eventName, std::function<void()> handler) {
  // These adapters drop the arguments the given handler does not take.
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
  for (const EventHandler& h : handlers) h(args, index);
}

// --- writing back -------------------------------------------------------------------------------

WindowDefinition Window::currentDefinition() {
  load();
  WindowDefinition def;
  def.name = name_;
  PropertyBag& w = def.properties;
  // Each property is written with its default, and BorderStyle as its word, the reverse of how
  // build() reads them.
  w.write(QStringLiteral("Caption"), loaded_->caption, QString());
  w.write(QStringLiteral("Width"), loaded_->width, 0);
  w.write(QStringLiteral("Height"), loaded_->height, 0);
  w.write(QStringLiteral("BorderStyle"), QVariant::fromValue(EnumWord{loaded_->borderless ? QStringLiteral("none") : QStringLiteral("sizable")}),
          QVariant::fromValue(EnumWord{QStringLiteral("none")}));
  w.write(QStringLiteral("ShowInTaskbar"), loaded_->showInTaskbar, false);
  w.write(QStringLiteral("Icon"), QVariant::fromValue(PictureKey{loaded_->iconKey}), QVariant::fromValue(PictureKey{}));
  w.write(QStringLiteral("Font"), QVariant::fromValue(ambientFont_), QVariant::fromValue(gdi::Font{}));
  w.write(QStringLiteral("BackColor"), uint(loaded_->backColor), 0x8000000Fu);
  for (auto& c : loaded_->controls) {
    ControlDefinition cd;
    cd.name = c->name();
    cd.index = c->index();
    cd.kind = c->kind();
    // Controls placed directly on the window name the window as their parent, which is what
    // buildControl expects.
    cd.parent = c->parent() ? c->parent()->name() : name_;
    c->writeProperties(cd.properties);
    // Drawing-layer pictures are written by the key they came from.
    const PropertyBag written = cd.properties;
    for (const auto& [key, value] : written.entries())
      if (value.metaType() == QMetaType::fromType<gdi::Picture>())
        cd.properties.set(key, QVariant::fromValue(PictureKey{runtime_.keyOf(value.value<gdi::Picture>())}));
    def.controls.push_back(std::move(cd));
  }
  return def;
}

}  // namespace forms
