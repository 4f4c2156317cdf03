/*
 * Builds the report document for a shapes test from a screening record. shapesTestReport fills in
 * the test description, splits the verdict message into a heading and explanation lines, then
 * builds one row per picture. Picture steps up to kLastTickStep are judged against the normal and
 * colour-blind tick patterns; later steps are judged against the ship object. Every shown word
 * passes through shapeName, which translates known record words through the "Report" context.
 */
#include "app/report/shapes_test_report.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/logic/shape_test_session.h"
#include "plates/store/plate_store.h"
#include "app/record/shapes_test_record.h"
#include "app/report/report_facts.h"

namespace tintaro::report {

namespace {

// The words a record keeps for the shapes and objects, as a report names them.
const char* const kShapeNames[][2] = {
    {"kotak", QT_TRANSLATE_NOOP("Report", "Kotak")},         {"segitiga", QT_TRANSLATE_NOOP("Report", "Segitiga")},
    {"lingkaran", QT_TRANSLATE_NOOP("Report", "Lingkaran")}, {"bintang", QT_TRANSLATE_NOOP("Report", "Bintang")},
    {"kapal", QT_TRANSLATE_NOOP("Report", "Kapal")},         {"mobil", QT_TRANSLATE_NOOP("Report", "Mobil")},
    {"balon", QT_TRANSLATE_NOOP("Report", "Balon")},         {"anjing", QT_TRANSLATE_NOOP("Report", "Anjing")},
};

// A word the program does not know (a record written elsewhere) is shown as it is,
// capitalised.
QString shapeName(const QString& word) {
  // A linear search over the pairs; the first column is the exact word a record stores and the
  // second is the translatable display name.
  for (const auto& [key, name] : kShapeNames)
    if (word == QLatin1String(key)) return QCoreApplication::translate("Report", name);
  QString shown = word;
  // Only the first character is raised, so "segi" becomes "Segi"; an empty word stays empty
  // instead of indexing past its end.
  if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
  return shown;
}

// "kotak+lingkaran" as "Kotak, Lingkaran"; nothing ticked as "(tidak ada)".
QString shownShapes(const QString& written) {
  // An empty answer means no shape was ticked, so it is not split into a single empty name.
  if (written.isEmpty()) return QCoreApplication::translate("Report", "(tidak ada)");
  // "kotak+lingkaran" splits into "kotak" and "lingkaran", and each part is then translated on its
  // own.
  QStringList names = written.split(QLatin1Char('+'));
  for (QString& name : names) name = shapeName(name);
  return names.join(QStringLiteral(", "));
}

QString verdictExplanation(ShapeVerdict verdict) {
  switch (verdict) {
    case ShapeVerdict::Normal:
      return QStringLiteral(
          "Jawaban anda sesuai dengan pola penglihatan normal; paling banyak satu jawaban sesuai dengan pola "
          "penglihatan buta warna.");
    case ShapeVerdict::ColourBlind:
      return QStringLiteral(
          "Dua jawaban atau lebih sesuai dengan pola yang dilihat oleh penderita buta warna. Tes bangun dua "
          "dimensi tidak dapat membedakan jenis buta warna; tes lengkap 38 gambar memberi gambaran yang lebih "
          "rinci.");
    case ShapeVerdict::Careless:
      return QStringLiteral(
          "Setidaknya satu jawaban tidak cocok dengan pola penglihatan normal maupun pola buta warna, sehingga "
          "hasil tidak dapat diberikan. Ulangi tes dengan memperhatikan setiap gambar.");
  }
  return {};
}

ReportRow tickRow(std::int16_t step, const QString& answer) {
  const QString normal = shapeTicksText(normalShapeTicks(step));
  const std::optional<ShapeTicks> colourBlind = colourBlindShapeTicks(step);
  // When a step has no colour-blind pattern, the text stays empty and only the en dash shown in
  // the third column stands for it.
  const QString colourBlindText = colourBlind ? shapeTicksText(*colourBlind) : QString();
  ReportRow row;
  row.cells << shownShapes(answer) << shownShapes(normal)
            << (colourBlind ? shownShapes(colourBlindText) : QStringLiteral("\u2013"));
  // Answers are compared as whole written strings, so the order of the words joined by '+' must
  // match the pattern text exactly. The normal pattern is tested first, so an answer that fits
  // both patterns counts as normal.
  if (answer == normal) {
    row.cells << QCoreApplication::translate("Report", "normal");
    row.mark = RowMark::Good;
  } else if (colourBlind && answer == colourBlindText) {
    row.cells << QCoreApplication::translate("Report", "pola buta warna");
    row.mark = RowMark::Bad;
  } else {
    row.cells << QCoreApplication::translate("Report", "tidak cocok dengan pola mana pun");
    row.mark = RowMark::Bad;
  }
  return row;
}

ReportRow objectRow(const QString& answer) {
  const QString ship = shapeObjectText(ShapeObject::Kapal);
  ReportRow row;
  // The colour-blind column is a fixed phrase, because any answer other than the ship is judged a
  // colour-blind pattern.
  row.cells << shownShapes(answer) << shownShapes(ship) << QCoreApplication::translate("Report", "selain Kapal");
  row.cells << (answer == ship ? QCoreApplication::translate("Report", "normal")
                               : QCoreApplication::translate("Report", "pola buta warna"));
  row.mark = answer == ship ? RowMark::Good : RowMark::Bad;
  return row;
}

}  // namespace

ReportDocument shapesTestReport(const record::ScreeningRecord& record) {
  ReportDocument document;
  describeTest(record, QCoreApplication::translate("Report", "Tes Bangun Dua Dimensi (4 gambar)"), document);
  // A verdict key that cannot be read falls back to Careless, so the report never claims a result.
  const ShapeVerdict verdict = record::shapeVerdictFromKey(record.verdict).value_or(ShapeVerdict::Careless);
  // QString::split returns at least one element, so takeFirst always has a heading to take; any
  // further lines become explanation lines ahead of the fixed explanation.
  QStringList message = ShapeTestSession::verdictMessage(verdict).split(QStringLiteral("\r\n"));
  document.verdictHeading = message.takeFirst();
  document.explanation = message;
  document.explanation << verdictExplanation(verdict);
  document.tableTitle = QCoreApplication::translate("Report", "Rincian Jawaban per Gambar");
  document.columns = {QCoreApplication::translate("Report", "Jawaban anda"),
                      QCoreApplication::translate("Report", "Penglihatan normal"),
                      QCoreApplication::translate("Report", "Penglihatan buta warna"),
                      QCoreApplication::translate("Report", "Penilaian")};
  for (std::int16_t step = 0; step < ShapeTestSession::kPictureCount; ++step) {
    // A record with fewer answers than pictures gets empty answers for the rest, and these are
    // shown and judged as nothing ticked.
    const QString answer = step < record.answers.size() ? record.answers[step] : QString();
    ReportRow row = step <= ShapeTestSession::kLastTickStep ? tickRow(step, answer) : objectRow(answer);
    // Steps count from 0, but pictures are numbered from 1 in the report.
    row.number = QString::number(step + 1);
    row.picture = PlateStore::instance().shape(step);
    document.rows << row;
  }
  return document;
}

}  // namespace tintaro::report
