#include "app/windows/full_test_window.h"

#include "app/record/full_test_record.h"
#include "app/windows/frame_caption.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/picture_catalogue_window.h"
#include "app/windows/screen_reader_names.h"
#include "app/windows/result_window.h"
#include "app/windows/test_recorder.h"
#include "app/windows/window_names.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/controls/text_box.h"
#include "platform/forms/window/window.h"

#include <QLineEdit>

namespace tintaro::windows {

namespace {
const QString kAnswerBox = QStringLiteral("jwb");
}

FullTestWindow::FullTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue, ResultWindow& result,
                               TestRecorder& recorder)
    : runtime_(runtime), window_(runtime.window(kFullTest)), catalogue_(catalogue), result_(result), recorder_(recorder) {
  window_.onLoad([this] { load(); });
  onClick(window_, QStringLiteral("TombolTarvex1"), [this] { check(); });
  onClick(window_, QStringLiteral("TombolTarvex2"), [this] { answerYes(); });
  onClick(window_, QStringLiteral("TombolTarvex3"), [this] { answerNo(); });
  onKeluar(window_, QStringLiteral("TombolTarvex4"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void FullTestWindow::load() {
  // A loaded window starts a new run record: nothing of an earlier run survives.
  session_ = FullTestSession();
  setFrameCaption(window_, FullTestSession::captionForPlate(1));
  session_.start();
  started_ = QDateTime::currentDateTime();
  aturSoal();
  // Enter in the answer box confirms it as "Cek" does (the box is made anew at
  // every load, so the connection is too).
  QObject::connect(window_.textBox(kAnswerBox).lineEdit(), &QLineEdit::returnPressed, [this] { check(); });
  // The answer box comes first and has the focus, so the first number can be typed at once.
  setTabOrder(window_, {kAnswerBox, QStringLiteral("TombolTarvex1"), QStringLiteral("TombolTarvex2"),
                        QStringLiteral("TombolTarvex3"), QStringLiteral("TombolTarvex4")});
}

void FullTestWindow::aturSoal() {
  window_.image(QStringLiteral("soal")).setPicture(catalogue_.plate(session_.plateIndex()));
  describePicture(window_, QStringLiteral("Picture1"), QT_TRANSLATE_NOOP("ScreenReader", "Plate %1 of %2"),
                  session_.plateNumber(), FullTestSession::kPlateCount);
}

void FullTestWindow::check() {
  const bool lastNumberPlate = session_.checkAnswer(window_.textBox(kAnswerBox).text());
  if (lastNumberPlate) switchToPathQuestion();
  advance();
}

void FullTestWindow::answerYes() {
  session_.answerPath(true);
  if (session_.onLastPlate()) {
    giveVerdictInResultWindow();
    return;
  }
  advance();
}

void FullTestWindow::answerNo() {
  session_.answerPath(false);
  if (session_.onLastPlate()) {
    giveVerdictByMessage();
    return;
  }
  advance();
}

void FullTestWindow::advance() {
  session_.advance();
  setFrameCaption(window_, session_.caption());
  aturSoal();
  window_.textBox(kAnswerBox).setText(QString());
  focusAnswerBox();
}

void FullTestWindow::focusAnswerBox() {
  // The user answers by typing: after every plate the box is ready for the next
  // number without a click. In path mode the box is hidden and keeps no focus.
  forms::TextBox& box = window_.textBox(kAnswerBox);
  if (box.visible()) box.widget()->setFocus(Qt::OtherFocusReason);
}

void FullTestWindow::switchToPathQuestion() {
  window_.control(QStringLiteral("TombolTarvex2")).setVisible(true);
  window_.control(QStringLiteral("TombolTarvex3")).setVisible(true);
  window_.control(QStringLiteral("TombolTarvex1")).setVisible(false);
  window_.control(QStringLiteral("Label1")).setVisible(false);
  window_.control(QStringLiteral("Label4")).setVisible(false);
  window_.control(kAnswerBox).setVisible(false);
  window_.control(QStringLiteral("Label3")).setVisible(true);
  // The focus was on the answer box or on "Cek", both gone now: it goes to "Ya".
  QWidget* focus = window_.widget()->focusWidget();
  if (!focus || !focus->isVisibleTo(window_.widget()))
    window_.control(QStringLiteral("TombolTarvex2")).widget()->setFocus(Qt::TabFocusReason);
}

record::ScreeningRecord FullTestWindow::keepFinishedTest() {
  return recorder_.keep(record::fullTestRecord(session_, started_, QDateTime::currentDateTime()));
}

void FullTestWindow::giveVerdictInResultWindow() {
  result_.setTest(keepFinishedTest());
  result_.present(session_.verdict(), session_.deficiencyKind());
  window_.unload();
}

void FullTestWindow::giveVerdictByMessage() {
  // Kept before the message, which waits for the user.
  keepFinishedTest();
  runtime_.program().showMessage(fullTestMessage(session_.verdict()));
  returnToMenu(runtime_.window(kMainMenu), window_);
}

}  // namespace tintaro::windows
