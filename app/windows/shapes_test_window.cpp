/*
 * Runs the shapes test window. The constructor binds the window's load step and buttons to this
 * object; load resets a ShapeTestSession and shows the first picture. Each press of TombolTarvex1
 * scores the current answer, moves the session on and shows the next picture. Tick boxes answer
 * the first pictures and option buttons answer the last, and setTickBoxesVisible swaps the two
 * sets. After the last picture the session's verdict is recorded and shown, and the session is
 * reset before returning to the main menu.
 */
#include "app/windows/shapes_test_window.h"

#include "app/record/shapes_test_record.h"
#include "app/windows/frame_caption.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/picture_catalogue_window.h"
#include "app/windows/screen_reader_names.h"
#include "app/windows/test_recorder.h"
#include "app/windows/window_names.h"
#include "platform/forms/controls/check_box.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/controls/option_button.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

namespace {

QString checkName(int n) { return QStringLiteral("Check%1").arg(n); }
QString optionName(int n) { return QStringLiteral("Option%1").arg(n); }

}  // namespace

// The window is fetched from the runtime once, here, and every handler captures this, so this
// object must live as long as the window can fire them.
ShapesTestWindow::ShapesTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue, TestRecorder& recorder)
    : runtime_(runtime), window_(runtime.window(kShapesTest)), catalogue_(catalogue), recorder_(recorder) {
  window_.onLoad([this] { load(); });
  onClick(window_, QStringLiteral("TombolTarvex1"), [this] { next(); });
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ShapesTestWindow::load() {
  // The session is reset on every load, so reopening the window from the menu starts the test
  // over. started_ marks the start time that giveVerdict records.
  session_.reset();
  started_ = QDateTime::currentDateTime();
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
  // step is read before advance, so it is the zero-based index of the picture just answered. On
  // step 0 the caption becomes that of picture 2 (step + 2, since captions count from 1). On
  // kLastTickStep the tick boxes give way to the option buttons that the next picture needs.
  const std::int16_t step = session_.pictureStep();
  if (step == ShapeTestSession::kLastTickStep) setTickBoxesVisible(false);
  if (step <= ShapeTestSession::kLastTickStep) setFrameCaption(window_, ShapeTestSession::captionForPicture(step + 2));

  if (!session_.onLastPicture()) {
    session_.advance();
    showPicture();
    // Only the tick boxes are cleared; the option buttons keep their choice.
    untickAll();
  } else {
    giveVerdict();
  }
}

void ShapesTestWindow::scoreAnswer() {
  if (session_.pictureStep() <= ShapeTestSession::kLastTickStep) {
    session_.scoreTicks(readTicks());
  } else {
    // Only the ship (the first button) decides the score; the others say what to write down.
    session_.scoreObject(readObject());
  }
}

void ShapesTestWindow::showPicture() {
  // pictureStep counts from zero, so step 0 is announced as "Picture 1 of kPictureCount".
  window_.image(QStringLiteral("soal")).setPicture(catalogue_.shape(session_.pictureStep()));
  describePicture(window_, QStringLiteral("Picture1"), QT_TRANSLATE_NOOP("ScreenReader", "Picture %1 of %2"),
                  session_.pictureStep() + 1, ShapeTestSession::kPictureCount);
}

void ShapesTestWindow::setTickBoxesVisible(bool visible) {
  for (int n = 1; n <= 4; ++n) {
    window_.control(checkName(n)).setVisible(visible);
    // Each tick box and its option button are set to opposite states, so only one set of four
    // shows at a time.
    window_.control(optionName(n)).setVisible(!visible);
  }
}

void ShapesTestWindow::untickAll() {
  for (int n = 1; n <= 4; ++n) window_.checkBox(checkName(n)).setValue(0);
}

ShapeTicks ShapesTestWindow::readTicks() {
  // A check box's value is cast to int16 as it is read; no range check is made here.
  auto value = [this](int n) { return std::int16_t(window_.checkBox(checkName(n)).value()); };
  return ShapeTicks{value(1), value(2), value(3), value(4)};
}

ShapeObject ShapesTestWindow::readObject() {
  constexpr ShapeObject kObjects[] = {ShapeObject::Kapal, ShapeObject::Mobil, ShapeObject::Balon, ShapeObject::Anjing};
  // The first chosen button in order 1 to 4 wins. With none chosen the answer is
  // ShapeObject::None.
  for (int n = 1; n <= 4; ++n)
    if (window_.optionButton(optionName(n)).value()) return kObjects[n - 1];
  return ShapeObject::None;
}

void ShapesTestWindow::giveVerdict() {
  // Kept before the message, which waits for the user: a program ended meanwhile
  // has the test on record already.
  recorder_.keep(record::shapesTestRecord(session_, started_, QDateTime::currentDateTime()));
  runtime_.program().showMessage(ShapeTestSession::verdictMessage(session_.verdict()));
  // The session is reset only after the message returns and the record has been kept.
  session_.reset();
  returnToMenu(runtime_.window(kMainMenu), window_);
}

}  // namespace tintaro::windows
