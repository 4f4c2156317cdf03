#include "app/windows/short_test_window.h"

#include "app/windows/frame_caption.h"
#include "app/windows/navigation.h"
#include "app/windows/picture_catalogue.h"
#include "app/windows/window_names.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/runtime.h"
#include "platform/forms/window.h"

namespace tintaro::windows {

namespace {
const QString kPrevious = QStringLiteral("TombolTarvex1");
const QString kNext = QStringLiteral("TombolTarvex2");
}  // namespace

ShortTestWindow::ShortTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue)
    : runtime_(runtime), window_(runtime.window(kShortTest)), catalogue_(catalogue) {
  window_.onLoad([this] { load(); });
  window_.on(kPrevious, QStringLiteral("Click"), [this] { previousPlate(); });
  window_.on(kNext, QStringLiteral("Click"), [this] { nextPlate(); });
  onKeluar(window_, QStringLiteral("TombolTarvex3"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ShortTestWindow::load() {
  viewer_.start();
  std::int16_t step = viewer_.currentStep();
  AturQuick(step);
  setFrameCaption(window_, viewer_.caption());
}

void ShortTestWindow::AturQuick(std::int16_t& angka) {
  const ShortTestStep* step = ShortTestViewer::step(angka);
  if (!step) return;
  window_.image(QStringLiteral("kuik")).setPicture(catalogue_.plate(step->plateIndex));
  window_.label(QStringLiteral("Label1")).setCaption(step->indonesian);
  window_.label(QStringLiteral("Label2")).setCaption(step->english);
}

void ShortTestWindow::previousPlate() {
  applyTurn(viewer_.previous());
  setFrameCaption(window_, viewer_.caption());
}

void ShortTestWindow::nextPlate() {
  applyTurn(viewer_.next());
  setFrameCaption(window_, viewer_.caption());
}

// The buttons change before the new step is shown, as the paging rules order it.
void ShortTestWindow::applyTurn(const PageTurn& turn) {
  if (turn.previousEnabled) window_.control(kPrevious).setEnabled(*turn.previousEnabled);
  if (turn.nextEnabled) window_.control(kNext).setEnabled(*turn.nextEnabled);
  if (turn.stepChanged) {
    std::int16_t step = viewer_.currentStep();
    AturQuick(step);
  }
}

}  // namespace tintaro::windows
