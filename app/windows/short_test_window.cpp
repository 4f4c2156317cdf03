/*
 * Runs the short-test window, a plate viewer paged by two buttons. A ShortTestViewer owns the
 * current step. previousPlate and nextPlate ask it to turn, and get back a PageTurn that says
 * which buttons to enable or disable and whether the step changed. applyTurn carries that out
 * before AturQuick shows the plate and its two explanation texts. The frame caption follows the
 * viewer after every turn.
 */
#include "app/windows/short_test_window.h"

#include "app/windows/frame_caption.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/picture_catalogue_window.h"
#include "app/windows/screen_reader_names.h"
#include "app/windows/window_names.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

#include <QWidget>

namespace tintaro::windows {

namespace {
const QString kPrevious = QStringLiteral("TombolTarvex1");
const QString kNext = QStringLiteral("TombolTarvex2");
}  // namespace

ShortTestWindow::ShortTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue)
    : runtime_(runtime), window_(runtime.window(kShortTest)), catalogue_(catalogue) {
  window_.onLoad([this] { load(); });
  onClick(window_, kPrevious, [this] { previousPlate(); });
  onClick(window_, kNext, [this] { nextPlate(); });
  onKeluar(window_, QStringLiteral("TombolTarvex3"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ShortTestWindow::load() {
  // The viewer is restarted on each load, so the tour begins again at its first step.
  viewer_.start();
  std::int16_t step = viewer_.currentStep();
  AturQuick(step);
  setFrameCaption(window_, viewer_.caption());
  setTabOrder(window_, {kPrevious, kNext, QStringLiteral("TombolTarvex3")});
}

void ShortTestWindow::AturQuick(std::int16_t& angka) {
  const ShortTestStep* step = ShortTestViewer::step(angka);
  // A number with no step, such as 0 or 9, leaves the plate and texts as they were.
  if (!step) return;
  window_.image(QStringLiteral("kuik")).setPicture(catalogue_.plate(step->plateIndex));
  // angka counts from 1, so step 3 is announced as "Plate 3 of kLastStep".
  describePicture(window_, QStringLiteral("Picture1"), QT_TRANSLATE_NOOP("ScreenReader", "Plate %1 of %2"), angka,
                  ShortTestViewer::kLastStep);
  window_.label(QStringLiteral("Label1")).setCaption(step->spokenExplanation());
  window_.label(QStringLiteral("Label2")).setCaption(step->otherExplanation());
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
  const bool pagingHadFocus = pagingButtonHasFocus();
  // Each button's state changes only when the turn carries a value for it; an empty field leaves
  // that button as it is.
  if (turn.previousEnabled) window_.control(kPrevious).setEnabled(*turn.previousEnabled);
  if (turn.nextEnabled) window_.control(kNext).setEnabled(*turn.nextEnabled);
  // A paging button pressed with the keyboard may have just switched itself off (the
  // first or the last plate): the focus goes to the other one rather than nowhere.
  if (pagingHadFocus && !pagingButtonHasFocus()) {
    // The previous button is preferred, and if neither button is enabled the focus is left alone.
    // For example, if Next is pressed on the last plate it disables itself, so the focus moves to
    // Previous.
    forms::Control& other = window_.control(kPrevious).enabled() ? window_.control(kPrevious) : window_.control(kNext);
    if (other.enabled()) other.widget()->setFocus(Qt::TabFocusReason);
  }
  if (turn.stepChanged) {
    // A turn that did not change the step does not redraw the plate.
    std::int16_t step = viewer_.currentStep();
    AturQuick(step);
  }
}

bool ShortTestWindow::pagingButtonHasFocus() {
  const QWidget* focus = window_.widget()->focusWidget();
  // focusWidget can be null when nothing in the window has focus; that counts as no paging button
  // having focus.
  return focus && (focus == window_.control(kPrevious).widget() || focus == window_.control(kNext).widget());
}

}  // namespace tintaro::windows
