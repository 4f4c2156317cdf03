#pragma once
// What exists while a window is loaded: its top-level widget and its controls, in
// definition order, found by name (and index, for members of a collection).

#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace forms {

class Control;

class WindowContents {
 public:
  // Takes ownership of `top`.
  explicit WindowContents(QWidget* top);
  // Destroys the controls, last first (children before their containers), then the
  // widget. Windows owned by this one live on by themselves.
  ~WindowContents();
  WindowContents(const WindowContents&) = delete;
  WindowContents& operator=(const WindowContents&) = delete;

  QWidget* top() const { return top_; }
  void add(std::unique_ptr<Control> control);
  // The control of that name and index (-1 for a single control); nullptr for none.
  Control* find(const QString& name, int index) const;
  // Whether any control (single or a collection member) has that name.
  bool hasName(const QString& name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // Lets the top-level windows owned by this one go on without it.
  void releaseOwnedWindows();

 private:
  QPointer<QWidget> top_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<QString, Control*> byId_;  // "name" or "name(index)", lower case
};

}  // namespace forms
