/*
 * Owns a loaded window's controls in a vector, kept in the order they were added, and holds the
 * top-level widget through a QPointer, which becomes null if Qt deletes the widget first. A map
 * keyed by lower-case id holds raw pointers to the same objects, and add() fills both together.
 */
#include "platform/forms/window/window_contents.h"

#include <QWidget>

#include "platform/forms/controls/control.h"

namespace forms {

namespace {
QString controlId(const QString& name, int index) {
  // For example, "Cmd" with index 2 gives "cmd(2)" and "Cmd" with -1 gives "cmd"; lowering the
  // case makes find case-insensitive.
  return (index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index)).toLower();
}
}  // namespace

WindowContents::WindowContents(QWidget* top) : top_(top) {}

WindowContents::~WindowContents() {
  while (!controls_.empty()) controls_.pop_back();
  // If the top widget was already deleted, the QPointer is null and nothing more is done.
  if (!top_) return;
  releaseOwnedWindows();
  delete top_.data();
}

void WindowContents::add(std::unique_ptr<Control> control) {
  // A second control with the same id replaces the first in the map, while both stay in the
  // vector.
  byId_[controlId(control->name(), control->index())] = control.get();
  controls_.push_back(std::move(control));
}

Control* WindowContents::find(const QString& name, int index) const {
  auto it = byId_.find(controlId(name, index));
  return it == byId_.end() ? nullptr : it->second;
}

// Unlike find, this scans every control and ignores the index.
bool WindowContents::hasName(const QString& name) const {
  for (const auto& c : controls_)
    if (c->name().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void WindowContents::releaseOwnedWindows() {
  if (!top_) return;
  const QObjectList children = top_->children();  // a copy: reparenting changes the list
  for (QObject* child : children) {
    auto* w = qobject_cast<QWidget*>(child);
    // Passing the current flags keeps each owned window top-level once it loses its parent, so
    // deleting top_ does not delete it.
    if (w && w->isWindow()) w->setParent(nullptr, w->windowFlags());
  }
}

}  // namespace forms
