#include "platform/forms/input/mouse_input.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "platform/forms/hosting/user_control_widget.h"

namespace forms {

short buttonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return mouse::kLeft;
    case Qt::RightButton: return mouse::kRight;
    case Qt::MiddleButton: return mouse::kMiddle;
    default: return 0;
  }
}

short buttonsCode(Qt::MouseButtons b) {
  return short((b & Qt::LeftButton ? mouse::kLeft : 0) | (b & Qt::RightButton ? mouse::kRight : 0) |
               (b & Qt::MiddleButton ? mouse::kMiddle : 0));
}

short shiftCode(Qt::KeyboardModifiers m) {
  return short((m & Qt::ShiftModifier ? shift::kShift : 0) | (m & Qt::ControlModifier ? shift::kCtrl : 0) |
               (m & Qt::AltModifier ? shift::kAlt : 0));
}

MouseInput::MouseInput() {
  if (qApp) qApp->installEventFilter(this);
}

MouseInput::~MouseInput() {
  if (qApp) qApp->removeEventFilter(this);
}

// --- 1. every mouse event of the program ---------------------------------------------------

bool MouseInput::eventFilter(QObject* watched, QEvent* event) {
  // Once the pointer has left a window, only the platform knows where it is.
  if (event->type() == QEvent::Leave && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
    seen_ = false;
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  if (!watched->isWidgetType()) return false;
  auto* me = static_cast<QMouseEvent*>(event);
  lastPos_ = me->globalPosition().toPoint();
  seen_ = true;
  QWidget* target = capture_ ? capture_->widget() : nullptr;
  if (!target || watched == target || redirecting_) return false;
  QMouseEvent copy(me->type(), target->mapFromGlobal(me->globalPosition()), me->globalPosition(), me->button(),
                   me->buttons(), me->modifiers());
  redirecting_ = true;
  QCoreApplication::sendEvent(target, &copy);
  redirecting_ = false;
  return true;
}

QPoint MouseInput::cursorPos() const { return seen_ ? lastPos_ : QCursor::pos(); }

// --- 2-5. delivery to a hosted control -------------------------------------------------------

bool MouseInput::takesInput(const UserControlHost::Widget& widget) {
  const UserControlHost* host = widget.host;
  return host && !host->detached_ && host->loaded_ && host->control_->surface().enabled();
}

void MouseInput::press(UserControlHost::Widget& widget, QMouseEvent& e) {
  if (!takesInput(widget)) return;
  UserControlHost& host = *widget.host;
  const short button = buttonCode(e.button());
  if (!host.hasCapture()) showSurfacePointer(host);
  if (button == mouse::kLeft) widget.clickArmed_ = true;
  host.control_->mouseDown(button, shiftCode(e.modifiers()), float(e.position().x()), float(e.position().y()));
}

void MouseInput::doubleClick(UserControlHost::Widget& widget, QMouseEvent& e) {
  if (!takesInput(widget)) return;
  if (e.button() != Qt::LeftButton) {
    press(widget, e);
    return;
  }
  UserControlHost& host = *widget.host;
  widget.clickArmed_ = false;
  // A control that takes the mouse on a double click treats it as a new press: its
  // release then ends in a click, as for a single click.
  const bool heldBefore = host.hasCapture();
  host.control_->dblClick();
  if (widget.host && !heldBefore && host.hasCapture()) widget.clickArmed_ = true;
}

void MouseInput::release(UserControlHost::Widget& widget, QMouseEvent& e) {
  if (!takesInput(widget)) return;
  const short button = buttonCode(e.button());
  const QPointF pos = e.position();
  widget.host->control_->mouseUp(button, shiftCode(e.modifiers()), float(pos.x()), float(pos.y()));
  if (!takesInput(widget) || button != mouse::kLeft || !widget.clickArmed_) return;
  widget.clickArmed_ = false;
  if (widget.hitsControl(pos.toPoint())) widget.host->control_->click();
}

void MouseInput::move(UserControlHost::Widget& widget, QMouseEvent& e) {
  if (!takesInput(widget)) return;
  UserControlHost& host = *widget.host;
  if (!host.hasCapture()) showSurfacePointer(host);
  const QPointF pos = e.position();
  if (!widget.hitsControl(pos.toPoint()) && !host.hasCapture() && e.buttons() == Qt::NoButton) {
    e.ignore();
    return;
  }
  host.control_->mouseMove(buttonsCode(e.buttons()), shiftCode(e.modifiers()), float(pos.x()), float(pos.y()));
}

// --- 3. cursor --------------------------------------------------------------------------------

namespace {
QCursor cursorFor(CursorKind kind, const gdi::Picture& icon) {
  switch (int(kind)) {
    case 0: return QCursor();
    case 1: return QCursor(Qt::ArrowCursor);
    case 2: return QCursor(Qt::CrossCursor);
    case 3: return QCursor(Qt::IBeamCursor);
    case 5:
    case 15: return QCursor(Qt::SizeAllCursor);
    case 6: return QCursor(Qt::SizeBDiagCursor);
    case 7: return QCursor(Qt::SizeVerCursor);
    case 8: return QCursor(Qt::SizeFDiagCursor);
    case 9: return QCursor(Qt::SizeHorCursor);
    case 10: return QCursor(Qt::UpArrowCursor);
    case 11: return QCursor(Qt::WaitCursor);
    case 12: return QCursor(Qt::ForbiddenCursor);
    case 13: return QCursor(Qt::BusyCursor);
    case 14: return QCursor(Qt::WhatsThisCursor);
    case 32649: return QCursor(Qt::PointingHandCursor);
    case 99:
      if (icon) return QCursor(QPixmap::fromImage(icon->toImage()), 0, 0);
      return QCursor();
    default: return QCursor();
  }
}
}  // namespace

void MouseInput::showSurfacePointer(UserControlHost& host) {
  QWidget* widget = host.widget();
  if (!widget) return;
  const ControlSurface& s = host.control().surface();
  if (s.mousePointer() == CursorKind::Default)
    widget->unsetCursor();
  else if (s.mousePointer() == CursorKind::Custom && s.cursorPicture())
    widget->setCursor(QCursor(QPixmap::fromImage(s.cursorPicture()->image), s.cursorPicture()->hotSpot.x,
                              s.cursorPicture()->hotSpot.y));
  else
    widget->setCursor(cursorFor(s.mousePointer(), s.mouseIcon()));
}

void MouseInput::showPointer(UserControlHost& host, CursorKind kind) {
  if (!host.detached() && host.widget()) host.widget()->setCursor(cursorFor(kind, {}));
}

// --- 6. capture -----------------------------------------------------------------------------

void MouseInput::setCaptureHolder(UserControlHost* host) {
  if (capture_ == host) return;
  if (capture_ && capture_->widget() && QWidget::mouseGrabber() == capture_->widget()) capture_->widget()->releaseMouse();
  capture_ = host;
  // On a desktop the grab also brings the moves outside the program's windows; the
  // off-screen platform of the tests has no pointer to grab.
  if (capture_ && capture_->widget() && capture_->widget()->isVisible() &&
      QGuiApplication::platformName() != QStringLiteral("offscreen"))
    capture_->widget()->grabMouse();
}

void MouseInput::releaseCaptureOf(UserControlHost* host) {
  if (capture_ == host) setCaptureHolder(nullptr);
}

// --- 7. hover polling -------------------------------------------------------------------------

bool MouseInput::cursorOverControl(const UserControlHost& host) const {
  QWidget* widget = host.widget();
  if (host.detached() || !widget || !widget->isVisible()) return false;
  const QPoint pos = cursorPos();
  // A window may hang over the edge of the screen; there the platform knows no window
  // under the pointer, but the pointer can still be on ours.
  if (!QGuiApplication::screenAt(pos)) {
    QWidget* top = widget->window();
    const QPoint local = top->mapFromGlobal(pos);
    return top->rect().contains(local) && top->childAt(local) == widget;
  }
  return QApplication::widgetAt(pos) == widget;
}

}  // namespace forms
