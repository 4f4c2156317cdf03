/*
 * Carries mouse events from Qt to a hosted control's handlers. An application-wide event filter
 * records where the pointer was last seen and sends events on to the capture holder's widget.
 * press, release, doubleClick and move run the handlers in the desktop's order. The cursor and
 * capture functions set the pointer shape and the grab on the target's widget. capture_ is the
 * state that the filter and the delivery functions share.
 */
#include "platform/forms/input/mouse_input.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/forms/input/input_codes.h"
#include "platform/forms/usercontrol/user_control.h"

namespace forms {

MouseInput::MouseInput() {
  // Without an application there is nothing to watch, and cursorPos falls back to QCursor::pos.
  if (qApp) qApp->installEventFilter(this);
}

MouseInput::~MouseInput() {
  if (qApp) qApp->removeEventFilter(this);
}

// --- 1. every mouse event of the program ---------------------------------------------------

bool MouseInput::eventFilter(QObject* watched, QEvent* event) {
  // Once the pointer has left a window, only the platform knows where it is.
  if (event->type() == QEvent::Leave && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
    // With seen_ false, cursorPos asks Qt for the pointer position instead of using the last
    // event.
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
  QWidget* target = capture_ ? capture_->targetWidget() : nullptr;
  // The copy sent below passes through this filter again and is let through because it is
  // addressed to the target itself. redirecting_ keeps events sent during its delivery from being
  // redirected once more.
  if (!target || watched == target || redirecting_) return false;
  QMouseEvent copy(me->type(), target->mapFromGlobal(me->globalPosition()), me->globalPosition(), me->button(),
                   me->buttons(), me->modifiers());
  redirecting_ = true;
  QCoreApplication::sendEvent(target, &copy);
  redirecting_ = false;
  // Returning true drops the original, so the widget under the pointer never sees it.
  return true;
}

QPoint MouseInput::cursorPos() const { return seen_ ? lastPos_ : QCursor::pos(); }

// --- 2-5. delivery to a hosted control -------------------------------------------------------

void MouseInput::press(MouseTarget& target, QMouseEvent& e) {
  if (!target.takesInput()) return;
  const short button = buttonCode(e.button());
  if (capture_ != &target) showSurfacePointer(target);
  // Only a left press arms the click that release checks.
  if (button == mouse::kLeft) target.clickArmed_ = true;
  target.control().mouseDown(button, shiftCode(e.modifiers()), float(e.position().x()), float(e.position().y()));
}

void MouseInput::doubleClick(MouseTarget& target, QMouseEvent& e) {
  if (!target.takesInput()) return;
  if (e.button() != Qt::LeftButton) {
    press(target, e);
    return;
  }
  target.clickArmed_ = false;
  // A control that takes the mouse on a double click treats it as a new press: its
  // release then ends in a click, as for a single click.
  const bool heldBefore = capture_ == &target;
  target.control().dblClick();
  if (!target.detached() && !heldBefore && capture_ == &target) target.clickArmed_ = true;
}

void MouseInput::release(MouseTarget& target, QMouseEvent& e) {
  if (!target.takesInput()) return;
  const short button = buttonCode(e.button());
  const QPointF pos = e.position();
  target.control().mouseUp(button, shiftCode(e.modifiers()), float(pos.x()), float(pos.y()));
  // This is checked again because mouseUp may have unloaded or disabled the control. Example: a
  // left press inside, a drag out and a release outside give mouseUp but no click.
  if (!target.takesInput() || button != mouse::kLeft || !target.clickArmed_) return;
  target.clickArmed_ = false;
  if (target.hitsControl(pos.toPoint())) target.control().click();
}

void MouseInput::move(MouseTarget& target, QMouseEvent& e) {
  if (!target.takesInput()) return;
  if (capture_ != &target) showSurfacePointer(target);
  const QPointF pos = e.position();
  // Ignoring the event lets Qt pass it to the parent widget, which is what lies below. A held
  // button keeps the move with the control even outside it.
  if (!target.hitsControl(pos.toPoint()) && capture_ != &target && e.buttons() == Qt::NoButton) {
    e.ignore();
    return;
  }
  target.control().mouseMove(buttonsCode(e.buttons()), shiftCode(e.modifiers()), float(pos.x()), float(pos.y()));
}

// --- 3. cursor --------------------------------------------------------------------------------

namespace {
QCursor cursorFor(CursorKind kind, const gdi::Picture& icon) {
  switch (int(kind)) {
    // Kind 0, kind 99 without an icon and any unlisted kind all give the default cursor; 5 and 15
    // share a shape.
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
      // The icon's hot spot is its top-left corner.
      if (icon) return QCursor(QPixmap::fromImage(icon->toImage()), 0, 0);
      return QCursor();
    default: return QCursor();
  }
}
}  // namespace

void MouseInput::showSurfacePointer(MouseTarget& target) {
  QWidget* widget = target.targetWidget();
  if (!widget) return;
  const ControlSurface& s = target.control().surface();
  // unsetCursor lets the widget show its parent's cursor. Custom without a cursor picture falls
  // through to cursorFor.
  if (s.mousePointer() == CursorKind::Default)
    widget->unsetCursor();
  else if (s.mousePointer() == CursorKind::Custom && s.cursorPicture())
    widget->setCursor(QCursor(QPixmap::fromImage(s.cursorPicture()->image), s.cursorPicture()->hotSpot.x,
                              s.cursorPicture()->hotSpot.y));
  else
    widget->setCursor(cursorFor(s.mousePointer(), s.mouseIcon()));
}

void MouseInput::showPointer(MouseTarget& target, CursorKind kind) {
  // The empty icon makes kind 99 give the default cursor.
  if (!target.detached() && target.targetWidget()) target.targetWidget()->setCursor(cursorFor(kind, {}));
}

// --- 6. capture -----------------------------------------------------------------------------

void MouseInput::setCaptureHolder(MouseTarget* target) {
  if (capture_ == target) return;
  // Only a grab that this holder's widget still has is released, so a grab another widget took is
  // left alone.
  if (capture_ && capture_->targetWidget() && QWidget::mouseGrabber() == capture_->targetWidget())
    capture_->targetWidget()->releaseMouse();
  capture_ = target;
  // On a desktop the grab also brings the moves outside the program's windows; the
  // off-screen platform of the tests has no pointer to grab.
  if (capture_ && capture_->targetWidget() && capture_->targetWidget()->isVisible() &&
      QGuiApplication::platformName() != QStringLiteral("offscreen"))
    capture_->targetWidget()->grabMouse();
}

void MouseInput::releaseCaptureOf(MouseTarget* target) {
  if (capture_ == target) setCaptureHolder(nullptr);
}

// --- 7. hover polling -------------------------------------------------------------------------

bool MouseInput::cursorOverControl(const MouseTarget& target) const {
  QWidget* widget = target.targetWidget();
  // A detached, destroyed or hidden widget is never under the pointer.
  if (target.detached() || !widget || !widget->isVisible()) return false;
  const QPoint pos = cursorPos();
  // A window may hang over the edge of the screen; there the platform knows no window
  // under the pointer, but the pointer can still be on ours.
  if (!QGuiApplication::screenAt(pos)) {
    QWidget* top = widget->window();
    const QPoint local = top->mapFromGlobal(pos);
    // Within the window's rectangle, the pointer is on the control only if its widget is the child
    // at that point.
    return top->rect().contains(local) && top->childAt(local) == widget;
  }
  return QApplication::widgetAt(pos) == widget;
}

}  // namespace forms
