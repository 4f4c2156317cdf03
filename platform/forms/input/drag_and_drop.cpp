/*
 * Converts between Qt's drop actions and the controls' drop effect bits, and packs a Qt drop event
 * into what a control's handler hears. It also lets a drag source fill in a format's data only
 * when a target reads it: retrieveData turns a format that was set empty into a call to the
 * source's fill function.
 */
#include "platform/forms/input/drag_and_drop.h"

#include <QDropEvent>

#include "platform/forms/input/input_codes.h"
#include "platform/forms/usercontrol/user_control.h"

namespace forms {

// Each Qt action sets its own bit, and no action gives kNone.
std::int32_t dropEffectsOf(Qt::DropActions actions) {
  std::int32_t effects = dropEffect::kNone;
  if (actions & Qt::CopyAction) effects |= dropEffect::kCopy;
  if (actions & Qt::MoveAction) effects |= dropEffect::kMove;
  if (actions & Qt::LinkAction) effects |= dropEffect::kLink;
  return effects;
}

Qt::DropActions dropActionsOf(std::int32_t effects) {
  Qt::DropActions actions = Qt::IgnoreAction;
  if (effects & dropEffect::kCopy) actions |= Qt::CopyAction;
  if (effects & dropEffect::kMove) actions |= Qt::MoveAction;
  if (effects & dropEffect::kLink) actions |= Qt::LinkAction;
  return actions;
}

// Example: effects allowing copy and move give MoveAction.
Qt::DropAction preferredDropAction(std::int32_t effects) {
  if (effects & dropEffect::kMove) return Qt::MoveAction;
  if (effects & dropEffect::kCopy) return Qt::CopyAction;
  if (effects & dropEffect::kLink) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

DropArguments dropArgumentsOf(const QDropEvent& e) {
  // The data goes out as the event's QMimeData pointer with const removed, so a handler can work
  // on it. x and y are the event position in the receiving widget's coordinates.
  return {QVariant::fromValue(const_cast<QMimeData*>(e.mimeData())),
          dropEffectsOf(e.possibleActions()),
          buttonsCode(e.buttons()),
          shiftCode(e.modifiers()),
          float(e.position().x()),
          float(e.position().y())};
}

// Example: image/png gives kBitmap, and text/html gives 0.
short dataFormatOf(const QString& mimeType) {
  if (mimeType == QLatin1String("text/plain")) return dataFormat::kText;
  if (mimeType.startsWith(QLatin1String("image/")) || mimeType == QLatin1String("application/x-qt-image"))
    return dataFormat::kBitmap;
  if (mimeType == QLatin1String("text/uri-list")) return dataFormat::kFiles;
  return 0;
}

QVariant DragData::retrieveData(const QString& mimeType, QMetaType type) const {
  const bool offeredEmpty =
      QMimeData::hasFormat(mimeType) && QMimeData::retrieveData(mimeType, QMetaType::fromType<QByteArray>()).toByteArray().isEmpty();
  // filling_ keeps a fill that reads the data itself from running the fill again. A format whose
  // number is 0 is returned as it is, still empty. After a fill, the lookup below returns what the
  // fill set.
  if (offeredEmpty && fill_ && !filling_) {
    if (const short format = dataFormatOf(mimeType)) {
      filling_ = true;
      fill_(const_cast<DragData&>(*this), format);
      filling_ = false;
    }
  }
  return QMimeData::retrieveData(mimeType, type);
}

}  // namespace forms
