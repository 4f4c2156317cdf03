#pragma once
// Drag and drop between Qt and the user controls: Qt's drop actions as drop effects,
// what a control hears of a drag over it, and the data object of a drag a control
// starts, which asks the control for a format's data when a target wants it and the
// control has not put it in yet.

#include <QMimeData>
#include <QVariant>
#include <Qt>

#include <cstdint>
#include <functional>

class QDropEvent;

namespace forms {

std::int32_t dropEffectsOf(Qt::DropActions actions);
Qt::DropActions dropActionsOf(std::int32_t effects);
// The one action a target takes for `effects`: move before copy before link.
Qt::DropAction preferredDropAction(std::int32_t effects);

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
DropArguments dropArgumentsOf(const QDropEvent& event);

// The data format number a source is asked to fill in for a MIME type (0: none).
short dataFormatOf(const QString& mimeType);

// A source offers a format by setting it, with its data or empty to be filled in when
// a target asks for it (then `fill` is called with the format's number).
class DragData : public QMimeData {
 public:
  using Fill = std::function<void(DragData& data, short format)>;
  explicit DragData(Fill fill) : fill_(std::move(fill)) {}

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  Fill fill_;
  mutable bool filling_ = false;
};

}  // namespace forms
