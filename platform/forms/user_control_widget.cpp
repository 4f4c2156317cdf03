#include "platform/forms/user_control_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "platform/forms/runtime.h"

namespace forms {

namespace {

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

// Qt's key to the desktop's virtual-key code that key handlers receive.
short keyCode(const QKeyEvent& e) {
  const int k = e.key();
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space) return short(k);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return short(0x70 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

}  // namespace

UserControlHost::Widget::Widget(UserControlHost* owner, QWidget* parent) : QWidget(parent), host(owner) {
  setMouseTracking(true);  // moves without a button pressed reach the control too
  setFocusPolicy(Qt::StrongFocus);
}

UserControlHost::Widget::~Widget() {
  if (host) host->widget_ = nullptr;
}

UserControl* UserControlHost::Widget::control() const { return host ? host->control_.get() : nullptr; }

bool UserControlHost::Widget::acceptsInput() const {
  return host && !host->detached_ && host->loaded_ && host->control_->surface().enabled();
}

void UserControlHost::Widget::applyRegion(const std::optional<gdi::Region>& region) {
  regionEmpty_ = region && region->isEmpty();
  // An empty region shows nothing and takes no mouse input; Qt has no empty mask
  // (setting one removes the mask), so that case is handled here.
  setAttribute(Qt::WA_TransparentForMouseEvents, regionEmpty_);
  if (region && !region->isEmpty())
    setMask(region->toQRegion());
  else
    clearMask();
  update();
}

bool UserControlHost::Widget::hitsControl(QPoint local) const {
  if (!rect().contains(local) || regionEmpty_) return false;
  if (!mask().isEmpty() && !mask().contains(local)) return false;
  // With the transparent style, see-through pixels of the mask picture are holes.
  const ControlSurface& s = host->control_->surface();
  if (s.backStyle() == BackStyle::Transparent && s.maskPicture()) {
    const gdi::Surface& m = *s.maskPicture();
    if (m.contains(local.x(), local.y()) &&
        m.at(local.x(), local.y()) == gdi::toPixel(gdi::translateOleColor(s.maskColor()).value_or(s.maskColor())))
      return false;
  }
  return true;
}

void UserControlHost::Widget::paintEvent(QPaintEvent*) {
  if (!host || regionEmpty_) return;
  QPainter p(this);
  p.drawImage(0, 0, host->control_->surface().composedImage());
}

// Press, release, click; and for a double click: press, release, click, double
// click, release. Qt reports the second press of a double click as a press followed
// at once by a double-click event, so a press that follows a click is held back
// until Qt has said whether it is the start of a double click.
void UserControlHost::Widget::mousePressEvent(QMouseEvent* e) {
  if (!host) return;
  if (!acceptsInput()) return;  // swallowed: a disabled control gets no input
  if (!hitsControl(e->position().toPoint()) && !host->hasCapture()) {
    e->ignore();
    return;
  }
  flushPendingPress();
  if (!host) return;
  Press press{buttonCode(e->button()), shiftCode(e->modifiers()), e->position()};
  host->applyCursor();
  if (press.button == mouse::kLeft && lastPressClicked_) {
    pendingPress_ = press;
    QPointer<Widget> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self) self->flushPendingPress();
    });
    return;
  }
  deliverPress(press);
}

void UserControlHost::Widget::deliverPress(const Press& press) {
  if (press.button == mouse::kLeft) {
    clickArmed_ = true;
    lastPressClicked_ = false;
  }
  control()->mouseDown(press.button, press.shift, float(press.pos.x()), float(press.pos.y()));
}

void UserControlHost::Widget::flushPendingPress() {
  if (!pendingPress_) return;
  const Press press = *pendingPress_;
  pendingPress_.reset();
  if (acceptsInput()) deliverPress(press);
}

void UserControlHost::Widget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!acceptsInput() || !pendingPress_ || e->button() != Qt::LeftButton) return;
  pendingPress_.reset();
  lastPressClicked_ = false;
  clickArmed_ = false;
  control()->dblClick();
}

void UserControlHost::Widget::mouseReleaseEvent(QMouseEvent* e) {
  flushPendingPress();
  if (!acceptsInput()) return;
  const short button = buttonCode(e->button());
  const QPointF pos = e->position();
  control()->mouseUp(button, shiftCode(e->modifiers()), float(pos.x()), float(pos.y()));
  if (!acceptsInput() || button != mouse::kLeft || !clickArmed_) return;
  clickArmed_ = false;
  // A click needs the release over the control, where the press was.
  if (hitsControl(pos.toPoint())) {
    lastPressClicked_ = true;
    control()->click();
  }
}

void UserControlHost::Widget::mouseMoveEvent(QMouseEvent* e) {
  flushPendingPress();
  if (!acceptsInput()) return;
  host->applyCursor();
  const QPointF pos = e->position();
  // Outside the region (or in a see-through hole) a move belongs to what lies below,
  // unless the control holds the mouse (capture, or a button pressed on it).
  if (!hitsControl(pos.toPoint()) && !host->hasCapture() && e->buttons() == Qt::NoButton) {
    e->ignore();
    return;
  }
  control()->mouseMove(buttonsCode(e->buttons()), shiftCode(e->modifiers()), float(pos.x()), float(pos.y()));
}

void UserControlHost::Widget::keyPressEvent(QKeyEvent* e) {
  if (!acceptsInput()) return;
  short code = keyCode(*e);
  short shiftState = shiftCode(e->modifiers());
  control()->keyDown(code, shiftState);
  const QString text = e->text();
  if (!acceptsInput() || text.isEmpty() || text[0].unicode() > 0xFF) return;
  short ascii = short(text[0].unicode());
  control()->keyPress(ascii);
}

void UserControlHost::Widget::keyReleaseEvent(QKeyEvent* e) {
  if (!acceptsInput() || e->isAutoRepeat()) return;
  short code = keyCode(*e);
  short shiftState = shiftCode(e->modifiers());
  control()->keyUp(code, shiftState);
}

void UserControlHost::Widget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (acceptsInput()) control()->gotFocus();
}

void UserControlHost::Widget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (host && !host->detached_ && host->loaded_) control()->lostFocus();
}

void UserControlHost::Widget::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (host && !host->detached_ && host->loaded_) host->control_->shown();
}

void UserControlHost::Widget::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (host) Runtime::current().releaseCaptureOf(host);
}

}  // namespace forms
