#include "platform/forms/hosting/user_control_widget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/input/drag_and_drop.h"
#include "platform/forms/input/mouse_input.h"
#include "platform/forms/runtime/runtime.h"

namespace forms {

namespace {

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
  setAcceptDrops(true);  // the control hears of drags over it and decides
}

UserControlHost::Widget::~Widget() {
  if (host) host->widget_ = nullptr;
}

UserControl* UserControlHost::Widget::control() const { return host ? host->control_.get() : nullptr; }

bool UserControlHost::Widget::acceptsInput() const {
  return host && !host->detached_ && host->loaded_ && host->control_->surface().enabled();
}

void UserControlHost::Widget::applyRegion(const std::optional<gdi::Region>& region) {
  region_ = region;
  regionEmpty_ = region && region->isEmpty();
  // An empty region shows nothing and takes no mouse input; Qt has no empty mask
  // (setting one removes the mask), so that case is handled here.
  setAttribute(Qt::WA_TransparentForMouseEvents, regionEmpty_);
  updateMask();
  update();
}

// The widget mask is the window region less the see-through holes: Qt then both
// clips the painting to it and sends the mouse outside it to what lies below.
void UserControlHost::Widget::updateMask() {
  QRegion shape = region_ && !region_->isEmpty() ? region_->toQRegion() : QRegion();
  if (!seeThroughHoles_.isEmpty()) shape = (shape.isEmpty() ? QRegion(rect()) : shape) - seeThroughHoles_;
  if (shape.isEmpty())
    clearMask();
  else
    setMask(shape);
}

bool UserControlHost::Widget::updateSeeThrough() {
  const ControlSurface& s = host->control_->surface();
  const bool active = s.backStyle() == BackStyle::Transparent && s.maskPicture();
  const void* source = active ? static_cast<const void*>(s.maskPicture()->data()) : nullptr;
  const QSize size = active ? QSize(s.maskPicture()->width(), s.maskPicture()->height()) : QSize();
  if (source == maskSource_ && size == maskSourceSize_ && s.maskColor() == maskSourceColour_) return false;
  maskSource_ = source;
  maskSourceSize_ = size;
  maskSourceColour_ = s.maskColor();
  seeThroughHoles_ = QRegion();
  if (active) {
    const gdi::Surface& m = *s.maskPicture();
    const std::uint32_t key = gdi::toPixel(gdi::resolveColour(s.maskColor(), gdi::Untranslatable::Unchanged));
    for (int y = 0; y < m.height(); ++y) {
      const std::uint32_t* row = m.row(y);
      for (int x = 0; x < m.width();) {
        if (row[x] != key) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < m.width() && row[x] == key) ++x;
        seeThroughHoles_ += QRect(start, y, x - start, 1);
      }
    }
  }
  const QRegion before = mask();
  updateMask();
  return mask() != before;
}

bool UserControlHost::Widget::hitsControl(QPoint local) const {
  if (!rect().contains(local) || regionEmpty_) return false;
  return mask().isEmpty() || mask().contains(local);
}

// Every delivery to the control goes through here; an error the control or a window
// handler throws is reported instead of running into Qt's event loop.
bool UserControlHost::Widget::event(QEvent* e) {
  if (!host) return QWidget::event(e);  // nothing reaches the control any more
  bool handled = false;
  host->runtime().guarded([&] { handled = QWidget::event(e); });
  return handled;
}

// Shows what the control drew since it was last shown: only the pixels that changed,
// or the whole widget when the see-through holes changed with them.
void UserControlHost::Widget::showChanges() {
  const bool holesChanged = updateSeeThrough();
  const QRect changed = host->control_->surface().updateShownImage();
  if (holesChanged)
    update();
  else if (!changed.isEmpty())
    update(changed);
}

// The shown image is the truth; a paint copies only the part asked for.
void UserControlHost::Widget::paintEvent(QPaintEvent* e) {
  if (!host || regionEmpty_) return;
  ControlSurface& surface = host->control_->surface();
  // What the control drew without asking to be shown (a frame drawn on a resize)
  // shows in the painted part too.
  surface.updateShownImage(e->rect());
  const QImage& shown = surface.shownImage();
  const QRect part = e->rect() & shown.rect();
  if (part.isEmpty()) return;
  QPainter p(this);
  // The control draws in logical pixels. On a high-density screen the painter scales
  // by the device pixel ratio, and each pixel must become a sharp block (nearest
  // neighbour), never a blend of its neighbours.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(part.topLeft(), shown, part);
}

// The mouse takes its own path to the control (mouse_input.h).
void UserControlHost::Widget::mousePressEvent(QMouseEvent* e) { MouseInput::press(*this, *e); }
void UserControlHost::Widget::mouseDoubleClickEvent(QMouseEvent* e) { MouseInput::doubleClick(*this, *e); }
void UserControlHost::Widget::mouseReleaseEvent(QMouseEvent* e) { MouseInput::release(*this, *e); }
void UserControlHost::Widget::mouseMoveEvent(QMouseEvent* e) { MouseInput::move(*this, *e); }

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

// --- drag and drop as a target ------------------------------------------------------------

// What the control hears of a drag over it or a drop: the data, the effects the source
// allows, the buttons and keys held, and where. The control may change them.
struct DropArguments {
  QVariant data;
  std::int32_t effect;
  short button;
  short shiftState;
  float x;
  float y;
};

DropArguments dropArgumentsOf(const QDropEvent& e) {
  return {QVariant::fromValue(const_cast<QMimeData*>(e.mimeData())),
          dropEffectsOf(e.possibleActions()),
          buttonsCode(e.buttons()),
          shiftCode(e.modifiers()),
          float(e.position().x()),
          float(e.position().y())};
}

void UserControlHost::Widget::dragOver(QDropEvent* e, short state) {
  if (!acceptsInput()) {
    e->ignore();
    return;
  }
  DropArguments a = dropArgumentsOf(*e);
  control()->oleDragOver(a.data, a.effect, a.button, a.shiftState, a.x, a.y, state);
  if (a.effect == dropEffect::kNone) {
    e->ignore();
  } else {
    e->setDropAction(preferredDropAction(a.effect & dropEffectsOf(e->possibleActions())));
    e->accept();
  }
}

void UserControlHost::Widget::dragEnterEvent(QDragEnterEvent* e) { dragOver(e, dragState::kEnter); }
void UserControlHost::Widget::dragMoveEvent(QDragMoveEvent* e) { dragOver(e, dragState::kOver); }

// Qt tells only that the drag left: no data, position or keys come with it.
void UserControlHost::Widget::dragLeaveEvent(QDragLeaveEvent*) {
  if (!acceptsInput()) return;
  QVariant data;
  std::int32_t effect = dropEffect::kNone;
  short button = 0, shiftState = 0;
  float x = 0, y = 0;
  short state = dragState::kLeave;
  control()->oleDragOver(data, effect, button, shiftState, x, y, state);
}

void UserControlHost::Widget::dropEvent(QDropEvent* e) {
  if (!acceptsInput()) {
    e->ignore();
    return;
  }
  DropArguments a = dropArgumentsOf(*e);
  control()->oleDragDrop(a.data, a.effect, a.button, a.shiftState, a.x, a.y);
  const Qt::DropAction taken = preferredDropAction(a.effect & dropEffectsOf(e->possibleActions()));
  if (taken == Qt::IgnoreAction) {
    e->ignore();
  } else {
    e->setDropAction(taken);
    e->accept();
  }
}

void UserControlHost::Widget::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (host) host->runtime().mouseInput().releaseCaptureOf(host);
  if (host && !host->detached_ && host->loaded_) host->control_->hidden();
}

}  // namespace forms
