#pragma once
// The base of every control on a window: a name (and index in a collection), a kind,
// a widget, and the properties every control has on its window (position and size in
// twips relative to its container, visibility, enabled state).
//
// Every kind keeps a table of its named properties (type, default, getter, setter);
// window definitions are read and written through it, so a definition can set
// exactly what code can set and a round trip writes back what was read.

#include <QString>
#include <QVariant>

#include "platform/forms/definition/property_bag.h"
#include "platform/forms/definition/property_table.h"

class QWidget;

namespace forms {

class ControlWindow;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }
  int index() const { return index_; }  // -1 unless the control is in an indexed collection
  // "Name" or "Name(3)" for a member of a collection.
  QString displayName() const;
  // "Label", "TextBox", "CheckBox", "OptionButton", "PictureBox", "Image", "Shape",
  // "Line", or the class name of a hosted user control.
  virtual QString kind() const = 0;
  ControlWindow& window() const { return *window_; }
  Control* parent() const { return parent_; }  // nullptr: placed on the window itself
  // The widget that shows the control (its container widget for children).
  virtual QWidget* widget() const = 0;

  // --- position and size, in twips, relative to the container -----------------------
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int leftTwips, int topTwips);
  virtual void resize(int widthTwips, int heightTwips);
  void setGeometry(int leftTwips, int topTwips, int widthTwips, int heightTwips);

  bool visible() const { return visible_; }
  virtual void setVisible(bool visible);
  virtual bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  // --- named properties (definitions, tools, generic code) ---------------------------
  // The value of a property by name (case-insensitive); an invalid QVariant when the
  // kind has no such property.
  virtual QVariant property(const QString& name) const;
  // Sets a property by name. Returns an empty string on success, otherwise the reason
  // ("unknown property ...", "... needs a colour value").
  virtual QString setProperty(const QString& name, const QVariant& value);
  // Writes the properties that differ from their defaults, in the kind's table order
  // (the extender properties Left, Top, Width, Height, Visible, Enabled first).
  virtual void writeProperties(PropertyBag& bag) const;

  // Called once the window has built the control from its definition.
  virtual void finishLoading() {}

 protected:
  friend class WindowBuilder;  // places each control once it is made
  Control(ControlWindow& window, Control* parent, QString name, int index);

  // The kind's own properties (after the extender ones), in writing order.
  virtual const PropertyTable<Control>& ownProperties() const;

  // Places the widget after a change of position or size.
  virtual void applyGeometry();
  // The widget that children of this control are placed in (the window's, for none).
  QWidget* containerWidget() const;
  // Stores a size without placing the widget (a control that sized itself).
  void storeSize(int widthTwips, int heightTwips) { width_ = widthTwips, height_ = heightTwips; }
  // Raises an event to the window's handlers for this control.
  void raiseEvent(const QString& event);
  void raiseEvent(const QString& event, QVariantList& args);

 private:
  ControlWindow* window_;
  Control* parent_;
  QString name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
};

// Twips <-> pixels at 15 twips per pixel, to the nearest pixel.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

}  // namespace forms
