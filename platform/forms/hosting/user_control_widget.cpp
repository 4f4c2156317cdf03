#include "platform/forms/hosting/user_control_widget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/input/drag_and_drop.h"
#include "platform/forms/input/input_codes.h"
#include "platform/forms/input/mouse_input.h"
#include "platform/forms/program/error_funnel.h"
#include "platform/forms/usercontrol/user_control.h"

namespace forms {

UserControlWidget::UserControlWidget(WidgetHost* owner, QWidget* parent) : QWidget(parent), host(owner) {
  setMouseTracking(true);  // moves without a button pressed reach the control too
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);  // the control hears of drags over it and decides
}

UserControlWidget::~UserControlWidget() {
  if (host) host->widgetDestroyed();
}

UserControl* UserControlWidget::control() const { return host ? &host->control() : nullptr; }

bool UserControlWidget::acceptsInput() const {
  return host && host->takesInput();
}

void UserControlWidget::applyRegion(const std::optional<gdi::Region>& region) {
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
void UserControlWidget::updateMask() {
  QRegion shape = region_ && !region_->isEmpty() ? region_->toQRegion() : QRegion();
  if (!seeThroughHoles_.isEmpty()) shape = (shape.isEmpty() ? QRegion(rect()) : shape) - seeThroughHoles_;
  if (shape.isEmpty())
    clearMask();
  else
    setMask(shape);
}

bool UserControlWidget::updateSeeThrough() {
  const ControlSurface& s = host->control().surface();
  const gdi::Surface* const maskPixels = s.backStyle() == BackStyle::Transparent ? s.maskPixels() : nullptr;
  const QSize size = maskPixels ? QSize(maskPixels->width(), maskPixels->height()) : QSize();
  const bool same = maskPixels ? maskActive_ && s.maskVersion() == maskSourceVersion_ &&
                                     size == maskSourceSize_ && s.maskColor() == maskSourceColour_
                               : !maskActive_;
  if (same) return false;
  maskActive_ = maskPixels != nullptr;
  maskSourceVersion_ = s.maskVersion();
  maskSourceSize_ = size;
  maskSourceColour_ = s.maskColor();
  seeThroughHoles_ = QRegion();
  if (maskPixels) {
    const gdi::Surface& m = *maskPixels;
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

bool UserControlWidget::hitsControl(QPoint local) const {
  if (!rect().contains(local) || regionEmpty_) return false;
  return mask().isEmpty() || mask().contains(local);
}

// Every delivery to the control goes through here; an error the control or a window
// handler throws is reported instead of running into Qt's event loop.
bool UserControlWidget::event(QEvent* e) {
  if (!host) return QWidget::event(e);  // nothing reaches the control any more
  bool handled = false;
  host->errors().guarded([&] { handled = QWidget::event(e); });
  return handled;
}

// Shows what the control drew since it was last shown: only the pixels that changed,
// or the whole widget when the see-through holes changed with them.
void UserControlWidget::showChanges() {
  const bool holesChanged = updateSeeThrough();
  // A hidden widget has nothing on the screen to bring up to date, and every paint
  // brings the part it paints up to date itself; so a window that sets its controls'
  // properties while it loads converts each control's picture once, on its first paint.
  if (!isVisible()) return;
  const QRect changed = host->control().surface().updateShownImage();
  if (holesChanged)
    update();
  else if (!changed.isEmpty())
    update(changed);
}

// The shown image is the truth; a paint copies only the part asked for.
void UserControlWidget::paintEvent(QPaintEvent* e) {
  if (!host || regionEmpty_) return;
  ControlSurface& surface = host->control().surface();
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
void UserControlWidget::mousePressEvent(QMouseEvent* e) {
  if (host) host->mouse().press(*host, *e);
}
void UserControlWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (host) host->mouse().doubleClick(*host, *e);
}
void UserControlWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (host) host->mouse().release(*host, *e);
}
void UserControlWidget::mouseMoveEvent(QMouseEvent* e) {
  if (host) host->mouse().move(*host, *e);
}

void UserControlWidget::keyPressEvent(QKeyEvent* e) {
  if (!acceptsInput()) return;
  short code = keyCode(*e);
  short shiftState = shiftCode(e->modifiers());
  control()->keyDown(code, shiftState);
  const QString text = e->text();
  if (!acceptsInput() || text.isEmpty() || text[0].unicode() > 0xFF) return;
  short ascii = short(text[0].unicode());
  control()->keyPress(ascii);
}

void UserControlWidget::keyReleaseEvent(QKeyEvent* e) {
  if (!acceptsInput() || e->isAutoRepeat()) return;
  short code = keyCode(*e);
  short shiftState = shiftCode(e->modifiers());
  control()->keyUp(code, shiftState);
}

void UserControlWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (acceptsInput()) control()->gotFocus();
}

void UserControlWidget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (host && host->live()) control()->lostFocus();
}

void UserControlWidget::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (host && host->live()) host->control().shown();
}

// --- drag and drop as a target ------------------------------------------------------------

void UserControlWidget::dragOver(QDropEvent* e, short state) {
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

void UserControlWidget::dragEnterEvent(QDragEnterEvent* e) { dragOver(e, dragState::kEnter); }
void UserControlWidget::dragMoveEvent(QDragMoveEvent* e) { dragOver(e, dragState::kOver); }

// Qt tells only that the drag left: no data, position or keys come with it.
void UserControlWidget::dragLeaveEvent(QDragLeaveEvent*) {
  if (!acceptsInput()) return;
  QVariant data;
  std::int32_t effect = dropEffect::kNone;
  short button = 0, shiftState = 0;
  float x = 0, y = 0;
  short state = dragState::kLeave;
  control()->oleDragOver(data, effect, button, shiftState, x, y, state);
}

void UserControlWidget::dropEvent(QDropEvent* e) {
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

void UserControlWidget::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (host) host->mouse().releaseCaptureOf(host);
  if (host && host->live()) host->control().hidden();
}

}  // namespace forms
