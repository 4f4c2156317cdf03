#pragma once
// A user control for the runtime's tests: it writes every call it gets into a log
// ("down 1 0 5 5", "click", ...), persists three properties of different types, and
// can be asked to capture the mouse on press or to resize itself while repainting.

#include <QStringList>

#include "platform/forms/usercontrol/user_control.h"

namespace forms_test {

class RecordingControl : public forms::UserControl {
 public:
  RecordingControl() : UserControl(QStringLiteral("Recorder")) {}

  QStringList log;
  QString caption = QStringLiteral("Recorder");
  int level = 0;
  gdi::OleColor tint = 0x8000000F;
  gdi::Picture picture;
  bool captureOnPress = false;
  // When set, the first repaint changes the control's own size to this (pixels).
  int growTo = 0;
  // Whether every size change runs resized() where no host decides.
  bool resizedOnEveryChange = false;
  bool resizedOnEverySizeChange() const override { return resizedOnEveryChange; }

  QVariant property(const QString& name) const override;
  bool setProperty(const QString& name, const QVariant& value) override;

  void initProperties() override { log << QStringLiteral("init"); }
  void readProperties(const forms::PropertyBag& bag) override;
  void writeProperties(forms::PropertyBag& bag) const override;
  void resized() override;
  void shown() override { log << QStringLiteral("shown"); }
  void terminated() override { ++terminatedCount; }
  static inline int terminatedCount = 0;

  void mouseDown(short button, short shift, float x, float y) override;
  void mouseMove(short button, short shift, float x, float y) override;
  void mouseUp(short button, short shift, float x, float y) override;
  void click() override;
  void dblClick() override;
  void keyDown(short& keyCode, short& shift) override;
  void keyPress(short& keyAscii) override;
  void keyUp(short& keyCode, short& shift) override;
  void oleDragOver(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y,
                   short& state) override;
  void oleDragDrop(QVariant& data, std::int32_t& effect, short& button, short& shift, float& x, float& y) override;
  // The effect a drag over or a drop on the control is answered with (-1: unchanged).
  std::int32_t acceptedEffect = -1;
  void gotFocus() override { log << QStringLiteral("focus in"); }
  void lostFocus() override { log << QStringLiteral("focus out"); }

  // Fills the surface with one colour (and so shows where the control is).
  void paint();

  using UserControl::ambient;
  using UserControl::propertyChanged;
  using UserControl::raiseEvent;
};

}  // namespace forms_test
