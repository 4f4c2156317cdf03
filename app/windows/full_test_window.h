#pragma once
// Form2, the full test: the 38 plates one after the other, a typed number on plates 1
// to 25 and a yes/no path question on plates 26 to 38, then the verdict.

#include <QDateTime>

#include "app/logic/full_test_session.h"
#include "app/record/screening_record.h"

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class PictureCatalogue;
class ResultWindow;
class TestRecorder;

class FullTestWindow {
 public:
  FullTestWindow(forms::Runtime& runtime, const PictureCatalogue& catalogue, ResultWindow& result,
                 TestRecorder& recorder);
  forms::Window& window() { return window_; }
  const FullTestSession& session() const { return session_; }

 private:
  void load();
  void aturSoal();  // shows the plate of the session on screen
  void check();     // "Cek"
  void answerYes();
  void answerNo();
  void advance();
  void focusAnswerBox();
  void switchToPathQuestion();
  void giveVerdictInResultWindow();
  void giveVerdictByMessage();
  // The test as it ended, kept on record before its verdict shows.
  record::ScreeningRecord keepFinishedTest();

  forms::Runtime& runtime_;
  forms::Window& window_;
  const PictureCatalogue& catalogue_;
  ResultWindow& result_;
  TestRecorder& recorder_;
  FullTestSession session_;
  QDateTime started_;
};

}  // namespace tintaro::windows
