/*
 * Runs the full test's result window. The caller stores the record with setTest and then calls
 * present, which fills the heading and text and shows the window. Saving asks for a path through a
 * replaceable function, writes the PDF of the stored record, and reports the outcome in a message.
 * Keluar returns to the menu and unloads the window.
 */
#include "app/windows/result_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QShortcut>
#include <QStandardPaths>

#include "app/logic/full_test_result_text.h"
#include "app/report/full_test_report.h"
#include "app/report/report_pdf.h"
#include "app/windows/keyboard.h"
#include "app/windows/navigation.h"
#include "app/windows/window_names.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/controls/text_box.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

namespace tintaro::windows {

namespace {

const QString kSaveButton = QStringLiteral("TombolTarvex3");

// tintaro-2026-12-13-1405.pdf, in the documents folder: the time the test ended.
QString suggestedReportPath(const record::ScreeningRecord& test) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString name = QStringLiteral("tintaro-%1.pdf").arg(test.ended.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
  // When no documents folder is known, only the bare file name is suggested.
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace

ResultWindow::ResultWindow(forms::Runtime& runtime) : runtime_(runtime), window_(runtime.window(kFullTestResult)) {
  askFileName_ = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(window_.widget(), QCoreApplication::translate("ResultWindow", "Simpan Laporan"),
                                        suggested, QCoreApplication::translate("ResultWindow", "Dokumen PDF (*.pdf)"));
  };
  window_.onLoad([this] {
    // The explanation can be scrolled from the keyboard before leaving.
    setTabOrder(window_, {QStringLiteral("Text1"), kSaveButton, QStringLiteral("TombolTarvex2")});
    // The shortcut belongs to the widget of this load, so each load has to make its own.
    auto* save = new QShortcut(QKeySequence::Save, window_.widget());  // the widget owns it
    QObject::connect(save, &QShortcut::activated, [this] { saveReport(); });
  });
  onClick(window_, kSaveButton, [this] { saveReport(); });
  onKeluar(window_, QStringLiteral("TombolTarvex2"), [this] { returnToMenu(runtime_.window(kMainMenu), window_); });
}

void ResultWindow::present(FullTestVerdict verdict, DeficiencyKind kind) {
  window_.label(QStringLiteral("Label1")).setCaption(fullTestHeading(verdict));
  window_.textBox(QStringLiteral("Text1")).setText(fullTestResultText(verdict, kind));
  window_.show();
}

void ResultWindow::saveReport() {
  QString path = askFileName_(suggestedReportPath(test_));
  // An empty answer writes nothing and shows no message.
  if (path.isEmpty()) return;
  // The suffix check ignores case: "report.PDF" stays as it is, while "report" becomes
  // "report.pdf".
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  // An empty error text means the file was written; any other text is shown as the reason it
  // failed.
  const QString error = report::writeReportPdf(report::fullTestReport(test_), path);
  const QString outcome = error.isEmpty()
                              ? QCoreApplication::translate("ResultWindow", "Laporan tersimpan:")
                              : QCoreApplication::translate("ResultWindow", "Laporan tidak dapat disimpan.");
  // The message gives the outcome and, on a new line, the saved path or the error text.
  runtime_.program().showMessage(outcome + QStringLiteral("\r\n") + (error.isEmpty() ? path : error));
}

}  // namespace tintaro::windows
