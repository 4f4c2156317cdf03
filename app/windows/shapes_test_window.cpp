#include "app/windows/shapes_test_window.h"

#include "app/windows/frame_caption.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/picture_catalogue.h"
#include "app/windows/window_names.h"
#include "platform/forms/check_box.h"
#include "platform/forms/image_control.h"
#include "platform/forms/option_button.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

namespace {

QString checkName(int n) { return QStringLiteral("Check%1").arg(n); }
QString optionName(int n) { return QStringLiteral("Option%1").arg(n); }

}  // namespace

ShapesTestWindow::ShapesTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue)
    : runtime_(runtime), window_(runtime.window(kShapesTest)), catalogue_(catalogue) {
  window_.onLoad([this] { load(); });
  onClick(window_, QStringLiteral("TombolTarvex1"), [this] { next(); });
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ShapesTestWindow::load() {
  session_.reset();
  showPicture();
  setTickBoxesVisible(true);
  setFrameCaption(window_, ShapeTestSession::captionForPicture(1));
  QStringList tabOrder;
  for (int n = 1; n <= 4; ++n) tabOrder << checkName(n);
  for (int n = 1; n <= 4; ++n) tabOrder << optionName(n);
  setTabOrder(window_, tabOrder << QStringLiteral("TombolTarvex1") << QStringLiteral("TombolTarvex2"));
}

void ShapesTestWindow::next() {
  scoreAnswer();
  const std::int16_t step = session_.pictureStep();
  if (step == ShapeTestSession::kLastTickStep) setTickBoxesVisible(false);
  if (step <= ShapeTestSession::kLastTickStep) setFrameCaption(window_, ShapeTestSession::captionForPicture(step + 2));

  if (!session_.onLastPicture()) {
    session_.advance();
    showPicture();
    untickAll();
  } else {
    giveVerdict();
  }
}

void ShapesTestWindow::scoreAnswer() {
  if (session_.pictureStep() <= ShapeTestSession::kLastTickStep) {
    session_.scoreTicks(readTicks());
  } else {
    // The group is read only through its first button, the ship.
    session_.scoreObjectChoice(window_.optionButton(optionName(1)).value());
  }
}

void ShapesTestWindow::showPicture() {
  window_.image(QStringLiteral("soal")).setPicture(catalogue_.shape(session_.pictureStep()));
}

void ShapesTestWindow::setTickBoxesVisible(bool visible) {
  for (int n = 1; n <= 4; ++n) {
    window_.control(checkName(n)).setVisible(visible);
    window_.control(optionName(n)).setVisible(!visible);
  }
}

void ShapesTestWindow::untickAll() {
  for (int n = 1; n <= 4; ++n) window_.checkBox(checkName(n)).setValue(0);
}

ShapeTicks ShapesTestWindow::readTicks() {
  auto value = [this](int n) { return std::int16_t(window_.checkBox(checkName(n)).value()); };
  return ShapeTicks{value(1), value(2), value(3), value(4)};
}

void ShapesTestWindow::giveVerdict() {
  runtime_.showMessage(ShapeTestSession::verdictMessage(session_.verdict()));
  session_.reset();
  returnToMenu(runtime_.window(kMainMenu), window_);
}

}  // namespace tintaro::windows
