#pragma once
// The child widget of a hosted user control: shows the surface image and turns Qt's
// input into the control's handler calls: the mouse through MouseInput
// (mouse_input.h), the keyboard, focus and drag and drop here. It knows its host only
// as a WidgetHost.

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "platform/forms/hosting/widget_host.h"
#include "platform/gdi/color.h"
#include "platform/gdi/region.h"

namespace forms {

class UserControl;

class UserControlWidget : public QWidget {
 public:
  UserControlWidget(WidgetHost* owner, QWidget* parent);
  ~UserControlWidget() override;

  // nullptr once the host is gone or unloaded: then nothing is delivered.
  WidgetHost* host;

  // Applies a window region: it clips what is shown and where the mouse hits.
  void applyRegion(const std::optional<gdi::Region>& region);
  bool hitsControl(QPoint local) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool acceptsInput() const;
  // Delivers a drag over the control and answers Qt with the effect it takes.
  void dragOver(QDropEvent* event, short state);
  UserControl* control() const;
  void updateMask();

  bool regionEmpty_ = false;
  std::optional<gdi::Region> region_;
  // What the see-through holes were last made from: whether there was a mask, and
  // its setting, size and colour.
  bool maskActive_ = false;
  std::uint64_t maskSourceVersion_ = 0;
  QSize maskSourceSize_;
  gdi::OleColor maskSourceColour_ = 0;
  QRegion seeThroughHoles_;

 public:
  // Brings the see-through holes, then the shown pixels up to date with the surface
  // and repaints what changed (called on refresh).
  void showChanges();

 private:
  // Says whether the widget's mask changed.
  bool updateSeeThrough();
};

}  // namespace forms
