#pragma once
// Form8: the verdict of the full test with its heading and explanation, and the
// kind of deficiency the answers suggest as a last paragraph. It exists only between
// a verdict and its own "Keluar", so every verdict fills a freshly loaded window. It
// also saves the printable report of the test it shows.

#include <QString>

#include <functional>

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_verdict.h"
#include "app/record/screening_record.h"

namespace forms {
class Runtime;
class Window;
}  // namespace forms

namespace tintaro::windows {

class ResultWindow {
 public:
  explicit ResultWindow(forms::Runtime& runtime);
  forms::Window& window() { return window_; }

  // The test whose report the window saves; set before present().
  void setTest(const record::ScreeningRecord& test) { test_ = test; }
  const record::ScreeningRecord& test() const { return test_; }

  // Fills the heading and the explanation followed by the kind's paragraph (loading
  // the window, still hidden), then shows it without an owner.
  void present(FullTestVerdict verdict, DeficiencyKind kind);

  // Asks where to save the report, offering `suggested`; an empty answer saves
  // nothing. A file dialog unless replaced (the tests answer it themselves).
  using AskFileName = std::function<QString(const QString& suggested)>;
  void setAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }

  // "Simpan Laporan (PDF)" and Ctrl+S.
  void saveReport();

 private:
  forms::Runtime& runtime_;
  forms::Window& window_;
  record::ScreeningRecord test_;
  AskFileName askFileName_;
};

}  // namespace tintaro::windows
