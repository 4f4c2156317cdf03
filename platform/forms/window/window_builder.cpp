/*
 * Turns a WindowDefinition into a loaded window through the WindowContents and WindowProperties it
 * was given. build() first resets and fills the window's property struct from the property table
 * and applies it to the top-level widget. It then creates each control in definition order, so a
 * parent must come before the controls it holds, because containerOf() looks it up among the
 * controls already added. Standard kinds come from a case-insensitive name match; any other kind
 * must be registered with the program's control kinds and is wrapped in a UserControlHost. The
 * first fault throws through fail(), which stops the build at that line and leaves the controls
 * made so far in contents.
 */
#include "platform/forms/window/window_builder.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <set>

#include "platform/forms/controls/check_box.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/controls/line_control.h"
#include "platform/forms/controls/option_button.h"
#include "platform/forms/controls/picture_box.h"
#include "platform/forms/controls/qt_look.h"
#include "platform/forms/program/control_kinds.h"
#include "platform/forms/program/picture_store.h"
#include "platform/forms/program/program_services.h"
#include "platform/forms/controls/shape_control.h"
#include "platform/forms/controls/text_box.h"
#include "platform/forms/controls/timer_control.h"
#include "platform/forms/hosting/user_control_host.h"
#include "platform/forms/controls/control_window.h"
#include "platform/forms/window/window_contents.h"
#include "platform/forms/window/window_properties.h"

namespace forms {

namespace {

std::unique_ptr<Control> makeStandard(const QString& kind, ControlWindow& w, Control* parent, const QString& name, int index) {
  // Kind names match without regard to case, so "label" and "LABEL" both make a Label. A kind not
  // listed yields nullptr, which buildControl treats as a user control kind.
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

// Controls with a widget of their own, which lie above the drawn ones.
bool isWindowedKind(const Control& c) {
  // PictureBox and UserControlHost count as windowed here and also as containers in isContainer.
  return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const ToggleButton*>(&c) ||
         dynamic_cast<const PictureBox*>(&c) || dynamic_cast<const UserControlHost*>(&c);
}

// Only these two kinds may be named as a parent; containerOf rejects any other.
bool isContainer(const Control& c) {
  return dynamic_cast<const PictureBox*>(&c) || dynamic_cast<const UserControlHost*>(&c);
}

}  // namespace

WindowBuilder::WindowBuilder(ControlWindow& window, WindowContents& contents, WindowProperties& properties)
    : window_(window), services_(window.services()), contents_(contents), properties_(properties) {}

// Every call throws, so no code after a failed check runs; each error carries the window's name
// and the given line.
void WindowBuilder::fail(int line, const QString& reason) const { throw DefinitionError(window_.name(), line, reason); }

void WindowBuilder::build(const WindowDefinition& definition) {
  // Resetting first means a property the definition leaves out takes the struct's default rather
  // than a value kept from an earlier build.
  properties_ = WindowProperties{};
  readWindowProperties(definition);
  // Runs before any control exists, so controls are created on a widget that already has its fixed
  // size, caption and colour.
  applyWindowProperties();
  for (const ControlDefinition& c : definition.controls) buildControl(c);
  raiseWindowedControls();
}

void WindowBuilder::readWindowProperties(const WindowDefinition& def) {
  const PropertyTable<WindowProperties>& table = WindowProperties::table();
  for (const auto& [key, value] : def.properties.entries()) {
    const PropertyRow<WindowProperties>* row = table.find(key);
    if (!row) fail(def.lineOf(key), QStringLiteral("unknown property \"%1\" of the window").arg(key));
    if (QString error = table.assign(*row, properties_, value); !error.isEmpty()) fail(def.lineOf(key), error);
    // The picture check runs after assign and reads the key just stored; an empty key, meaning no
    // icon, passes.
    if (row->type == ValueType::Picture && !properties_.iconKey.isEmpty() && services_.pictures.picture(properties_.iconKey).isNull())
      fail(def.lineOf(key), QStringLiteral("no picture named \"%1\"").arg(properties_.iconKey));
  }
}

void WindowBuilder::applyWindowProperties() {
  QWidget* top = contents_.top();
  top->setWindowTitle(properties_.caption);
  if (!properties_.iconKey.isEmpty())
    top->setWindowIcon(QIcon(QPixmap::fromImage(services_.pictures.picture(properties_.iconKey))));
  // Width and height are kept in twips and converted to pixels only here; setFixedSize stops the
  // user from resizing the window.
  top->setFixedSize(twipsToPixels(properties_.width), twipsToPixels(properties_.height));
  QPalette p = top->palette();
  p.setColor(QPalette::Window, toQColor(properties_.backColor));
  top->setPalette(p);
  // Without auto-fill, Qt would not paint the palette's Window colour behind the widget.
  top->setAutoFillBackground(true);
}

void WindowBuilder::buildControl(const ControlDefinition& c) {
  // Parent lookup and picture checks both run before the control is made, so a fault found here
  // adds nothing to contents for this entry.
  Control* parent = containerOf(c);
  checkPictures(c);

  std::unique_ptr<Control> made = makeStandard(c.kind, window_, parent, c.name, c.index);
  UserControlHost* host = nullptr;
  if (!made) {
    // Only kinds registered with the program's control kinds can be hosted; any other name is an
    // error of the definition.
    if (!services_.controlKinds.has(c.kind)) fail(c.line, QStringLiteral("unknown control kind \"%1\"").arg(c.kind));
    auto owned = std::make_unique<UserControlHost>(window_, parent, c.name, c.index, services_.controlKinds.create(c.kind));
    // The raw pointer marks the user-control case and stays usable after ownership moves into made
    // and then into contents_.
    host = owned.get();
    made = std::move(owned);
  }
  // The reference stays valid after the move, because contents_ keeps the same heap object.
  Control& control = *made;
  contents_.add(std::move(made));
  control.applyGeometry();

  // Standard controls parse each key themselves through setProperty; the first non-empty error
  // string stops the build at that key's line.
  if (!host) {
    for (const auto& [key, value] : c.properties.entries())
      if (QString error = control.setProperty(key, value); !error.isEmpty()) fail(c.lineOf(key), error);
  } else {
    loadUserControl(*host, c);
  }
  control.finishLoading();
  // Passes the control's stored visibility back through setVisible only after finishLoading has
  // run.
  control.setVisible(control.visible());
}

// The control the definition places this one in; nullptr for the window itself.
Control* WindowBuilder::containerOf(const ControlDefinition& c) const {
  // A parent named like the window, case aside, means the top-level widget, so the control has no
  // container.
  if (c.parent.compare(window_.name(), Qt::CaseInsensitive) == 0) return nullptr;
  // Index -1 matches only a single control's id, so a member of a collection cannot be found here
  // as a parent.
  Control* parent = contents_.find(c.parent, -1);
  if (!parent) fail(c.line, QStringLiteral("parent \"%1\" is not defined above").arg(c.parent));
  if (!isContainer(*parent))
    fail(c.line, QStringLiteral("\"%1\" is a %2 and cannot hold controls").arg(c.parent, parent->kind()));
  return parent;
}

// Pictures named in the definition must exist.
void WindowBuilder::checkPictures(const ControlDefinition& c) const {
  for (const auto& [key, value] : c.properties.entries()) {
    // Only values already typed as PictureKey are checked; every other value is left to the
    // control.
    if (value.metaType() != QMetaType::fromType<PictureKey>()) continue;
    const QString pictureKey = value.value<PictureKey>().key;
    if (!pictureKey.isEmpty() && services_.pictures.picture(pictureKey).isNull())
      fail(c.lineOf(key), QStringLiteral("no picture named \"%1\"").arg(pictureKey));
  }
}

// A user control reads its own properties from a bag; the host keeps the extender
// ones. Every key the control does not read, and every value whose type differs from
// the default it reads the key with, is an error of the definition.
void WindowBuilder::loadUserControl(UserControlHost& host, const ControlDefinition& c) {
  PropertyBag own;
  for (const auto& [key, value] : c.properties.entries()) {
    // Extender keys go through the base Control::setProperty, a qualified and therefore
    // non-virtual call. They never enter the bag, so they are not checked against the control's
    // reads.
    if (UserControlHost::isExtenderKey(key)) {
      if (QString error = host.Control::setProperty(key, value); !error.isEmpty()) fail(c.lineOf(key), error);
    } else if (value.metaType() == QMetaType::fromType<PictureKey>()) {
      const QString pictureKey = value.value<PictureKey>().key;
      // Picture keys become drawing-layer pictures before the user control sees them; an empty key
      // becomes an empty gdi::Picture.
      own.set(key, QVariant::fromValue(pictureKey.isEmpty() ? gdi::Picture() : services_.pictures.drawingPicture(pictureKey)));
    } else {
      own.set(key, value);
    }
  }
  std::set<QString> readKeys;
  QString typeError;
  int typeErrorLine = 0;
  // While loadFrom runs, each read reports its key and the default the control supplies. The
  // callback records the key in lower case and matches the stored value of that key against the
  // default's type.
  own.observeReads([&](const QString& key, const QVariant& def) {
    readKeys.insert(key.toLower());
    for (auto& [k, stored] : own.entries()) {
      if (k.compare(key, Qt::CaseInsensitive) != 0) continue;
      QVariant adjusted;
      // matchDefault may produce a converted value; only a successful conversion that changes the
      // type is written back into the bag.
      const QString error = matchDefault(stored, def, adjusted);
      // Only the first type error is kept, and it is thrown only after loadFrom returns and
      // observation is switched off.
      if (!error.isEmpty() && typeError.isEmpty()) {
        typeError = QStringLiteral("%1 of %2 \"%3\" %4").arg(k, c.kind, host.displayName(), error);
        typeErrorLine = c.lineOf(k);
      }
      if (error.isEmpty() && adjusted.metaType() != stored.metaType()) own.set(k, adjusted);
      break;
    }
  });
  host.loadFrom(own);
  own.observeReads(nullptr);
  if (!typeError.isEmpty()) fail(typeErrorLine, typeError);
  // Any key the control never read is reported as unknown; for example, a misspelt "Captoin" in
  // the definition fails here. Case is ignored in the comparison.
  for (const auto& [key, value] : own.entries())
    if (!readKeys.count(key.toLower()))
      fail(c.lineOf(key), QStringLiteral("unknown property \"%1\" of %2 \"%3\"").arg(key, c.kind, host.displayName()));
}

// Windowed controls lie above the drawn ones (labels, images, shapes, lines) of their
// container; among themselves they keep the definition order.
void WindowBuilder::raiseWindowedControls() {
  // Qt's raise puts a widget on top of its siblings, so raising in definition order leaves the
  // last windowed control topmost.
  for (const auto& c : contents_.controls())
    if (isWindowedKind(*c)) c->widget()->raise();
}

}  // namespace forms
