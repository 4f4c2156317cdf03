#include "app/report/shapes_test_report.h"

#include <QStringList>

#include "app/logic/shape_test_session.h"
#include "app/plates/plate_store.h"
#include "app/record/shapes_test_record.h"
#include "app/report/report_facts.h"

namespace tintaro::report {

namespace {

// "kotak+lingkaran" as "Kotak, Lingkaran"; nothing ticked as "(tidak ada)".
QString shownShapes(const QString& written) {
  if (written.isEmpty()) return QStringLiteral("(tidak ada)");
  QStringList names = written.split(QLatin1Char('+'));
  for (QString& name : names) name[0] = name[0].toUpper();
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
  const QString colourBlindText = colourBlind ? shapeTicksText(*colourBlind) : QString();
  ReportRow row;
  row.cells << shownShapes(answer) << shownShapes(normal)
            << (colourBlind ? shownShapes(colourBlindText) : QStringLiteral("\u2013"));
  if (answer == normal) {
    row.cells << QStringLiteral("normal");
    row.mark = RowMark::Good;
  } else if (colourBlind && answer == colourBlindText) {
    row.cells << QStringLiteral("pola buta warna");
    row.mark = RowMark::Bad;
  } else {
    row.cells << QStringLiteral("tidak cocok dengan pola mana pun");
    row.mark = RowMark::Bad;
  }
  return row;
}

ReportRow objectRow(const QString& answer) {
  const QString ship = shapeObjectText(ShapeObject::Kapal);
  ReportRow row;
  row.cells << shownShapes(answer) << shownShapes(ship) << QStringLiteral("selain Kapal");
  row.cells << (answer == ship ? QStringLiteral("normal") : QStringLiteral("pola buta warna"));
  row.mark = answer == ship ? RowMark::Good : RowMark::Bad;
  return row;
}

}  // namespace

ReportDocument shapesTestReport(const record::ScreeningRecord& record) {
  ReportDocument document;
  describeTest(record, QStringLiteral("Tes Bangun Dua Dimensi (4 gambar)"), document);
  const ShapeVerdict verdict = record::shapeVerdictFromKey(record.verdict).value_or(ShapeVerdict::Careless);
  QStringList message = ShapeTestSession::verdictMessage(verdict).split(QStringLiteral("\r\n"));
  document.verdictHeading = message.takeFirst();
  document.explanation = message;
  document.explanation << verdictExplanation(verdict);
  document.tableTitle = QStringLiteral("Rincian Jawaban per Gambar");
  document.columns = {QStringLiteral("Jawaban anda"), QStringLiteral("Penglihatan normal"),
                      QStringLiteral("Penglihatan buta warna"), QStringLiteral("Penilaian")};
  for (std::int16_t step = 0; step < ShapeTestSession::kPictureCount; ++step) {
    const QString answer = step < record.answers.size() ? record.answers[step] : QString();
    ReportRow row = step <= ShapeTestSession::kLastTickStep ? tickRow(step, answer) : objectRow(answer);
    row.number = QString::number(step + 1);
    row.picture = PlateStore::instance().shape(step);
    document.rows << row;
  }
  return document;
}

}  // namespace tintaro::report
