/*
 * Builds the report document for a kept full-test record. describeTest fills the shared facts,
 * then the verdict heading and explanation are added, along with the suggested kind when the
 * record holds one, and finally one table row per plate. Each row pairs the stored answer with
 * what normal, protan and deutan viewers see, and judge adds the last cell and the row's mark.
 */
#include "app/report/full_test_report.h"

#include <QCoreApplication>

#include "app/logic/answer_key.h"
#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_session.h"
#include "plates/store/plate_store.h"
#include "app/record/full_test_record.h"
#include "app/report/report_facts.h"

namespace tintaro::report {

namespace {

QString typeName(DeficiencyType type) {
  switch (type) {
    case DeficiencyType::None:
      return QCoreApplication::translate("Report", "Tidak ada gangguan penglihatan warna");
    case DeficiencyType::Protan:
      return QCoreApplication::translate("Report", "Protan (gangguan pada kerucut merah)");
    case DeficiencyType::Deutan:
      return QCoreApplication::translate("Report", "Deutan (gangguan pada kerucut hijau)");
    case DeficiencyType::RedGreen:
      return QCoreApplication::translate("Report", "Merah-hijau (protan atau deutan tidak dapat dibedakan)");
    case DeficiencyType::Total:
      return QCoreApplication::translate("Report", "Buta warna total (monokromasi)");
  }
  // Reached only for a value outside the listed enumerators, which gives an empty name.
  return {};
}

QString severityName(DeficiencySeverity severity) {
  switch (severity) {
    // NotTold adds nothing, so the heading is the type name alone.
    case DeficiencySeverity::NotTold: return {};
    case DeficiencySeverity::Mild:
      return QCoreApplication::translate("Report", ", tingkat ringan");
    case DeficiencySeverity::Strong:
      return QCoreApplication::translate("Report", ", tingkat berat");
  }
  return {};
}

void describeKind(const record::ScreeningRecord& record, ReportDocument& document) {
  const std::optional<DeficiencyType> type = record::deficiencyTypeFromKey(record.type);
  if (!type) return;  // a record that kept no kind
  // A missing or unknown severity falls back to NotTold, so the heading then shows the type
  // without a degree.
  const std::optional<DeficiencySeverity> severity = record::deficiencySeverityFromKey(record.severity);
  const DeficiencyKind kind{*type, severity.value_or(DeficiencySeverity::NotTold)};
  document.kindHeading = typeName(kind.type) + severityName(kind.severity);
  document.kindParagraphs = {deficiencyParagraph(kind), deficiencyRuleSentence(kind)};
  // Either helper may give empty text, and removing it keeps blank paragraphs out of the printed
  // section.
  document.kindParagraphs.removeAll(QString());
}

// An empty expected answer prints as an en dash, which the note added in fullTestReport explains.
QString shownExpected(const QString& expected) { return expected.isEmpty() ? QStringLiteral("\u2013") : expected; }

// Plate 1 decides whether the test counts at all; the scored plates count when right;
// the others are not scored.
void judge(int plateNumber, const QString& answer, ReportRow& row) {
  // Plates count from 1 and the answer key's indexes from 0, so plate 5 becomes index 4.
  const std::int16_t index = std::int16_t(plateNumber - 1);
  if (index == AnswerKey::kFirstPlateIndex) {
    // This plate is checked against its own text rather than expectedText, and its cell says
    // whether it was read.
    const bool read = AnswerKey::matches(answer, AnswerKey::firstPlateText());
    row.cells << (read ? QCoreApplication::translate("Report", "terbaca (syarat tes)")
                       : QCoreApplication::translate("Report", "tidak terbaca"));
    row.mark = read ? RowMark::Good : RowMark::Bad;
    return;
  }
  const std::optional<QString> expected = AnswerKey::expectedText(index);
  // Plates with no expected text stay unjudged and keep RowMark::None, which the PDF prints in
  // muted ink.
  if (!expected) {
    row.cells << QCoreApplication::translate("Report", "tidak dinilai");
    return;
  }
  const bool right = AnswerKey::matches(answer, *expected);
  row.cells << (right ? QCoreApplication::translate("Report", "benar, dihitung")
                      : QCoreApplication::translate("Report", "salah"));
  row.mark = right ? RowMark::Good : RowMark::Bad;
}

}  // namespace

ReportDocument fullTestReport(const record::ScreeningRecord& record) {
  ReportDocument document;
  describeTest(record, QCoreApplication::translate("Report", "Tes Lengkap Buta Warna (38 gambar)"), document);
  // The dash note goes before the general note that describeTest has already set, so describeTest
  // must run first.
  document.note =
      QCoreApplication::translate("Report",
                                  "Tanda \u2013 pada kolom Normal, Protan dan Deutan berarti penglihatan itu tidak "
                                  "melihat angka apa pun pada gambar tersebut. ") +
      document.note;
  // An unknown or empty verdict key is reported as Total.
  const FullTestVerdict verdict = record::fullTestVerdictFromKey(record.verdict).value_or(FullTestVerdict::Total);
  document.verdictHeading = fullTestHeading(verdict);
  // The explanation is split on CRLF into paragraphs.
  document.explanation = fullTestExplanation(verdict).split(QStringLiteral("\r\n"));
  describeKind(record, document);
  document.tableTitle = QCoreApplication::translate("Report", "Rincian Jawaban per Gambar");
  document.columns = {QCoreApplication::translate("Report", "Jawaban anda"),
                      QCoreApplication::translate("Report", "Normal"), QCoreApplication::translate("Report", "Protan"),
                      QCoreApplication::translate("Report", "Deutan"),
                      QCoreApplication::translate("Report", "Penilaian")};
  for (int plate = 1; plate <= FullTestSession::kPlateCount; ++plate) {
    // A record with fewer answers than plates still gets a row for every plate; each missing
    // answer is an empty string and is judged as one.
    const QString answer = plate <= record.answers.size() ? record.answers[plate - 1] : QString();
    ReportRow row;
    row.number = QString::number(plate);
    // The store's plate index counts from 0.
    row.picture = PlateStore::instance().plate(plate - 1);
    row.cells << shownAnswer(answer);
    for (Viewer viewer : {Viewer::Normal, Viewer::Protan, Viewer::Deutan})
      row.cells << shownExpected(expectedAnswer(plate, viewer));
    judge(plate, answer, row);
    document.rows << row;
  }
  return document;
}

}  // namespace tintaro::report
