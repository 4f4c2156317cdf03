/*
 * Builds the parts that every report shares from a record: the date spelled out in words, the
 * times with their UTC offset, the facts box, the closing note and the footer. All visible text
 * goes through the "Report" translation context.
 */
#include "app/report/report_facts.h"

#include <QCoreApplication>

namespace tintaro::report {

namespace {

// Shown in the time's own offset, which utcOffset names beside it.
QString timeOfDay(const QDateTime& time) { return time.toString(QStringLiteral("HH:mm")); }

// "UTC+07:00", so that a report of another computer's record says whose clock it was.
QString utcOffset(const QDateTime& time) {
  // offsetFromUtc is in seconds: 25200 seconds gives 420 minutes, printed as UTC+07:00, and -210
  // minutes prints as UTC-03:30.
  const int minutes = time.offsetFromUtc() / 60;
  const QChar sign = minutes < 0 ? QLatin1Char('-') : QLatin1Char('+');
  // Hours and minutes come from the absolute value and are padded to two digits, so the sign
  // appears only once.
  return QStringLiteral("UTC%1%2:%3")
      .arg(sign)
      .arg(std::abs(minutes) / 60, 2, 10, QLatin1Char('0'))
      .arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString spokenDate(const QDate& date) {
  // Named here rather than by the system's locale, which may know no Indonesian.
  static const char* const kDays[] = {QT_TRANSLATE_NOOP("Report", "Senin"), QT_TRANSLATE_NOOP("Report", "Selasa"),
                                      QT_TRANSLATE_NOOP("Report", "Rabu"),  QT_TRANSLATE_NOOP("Report", "Kamis"),
                                      QT_TRANSLATE_NOOP("Report", "Jumat"), QT_TRANSLATE_NOOP("Report", "Sabtu"),
                                      QT_TRANSLATE_NOOP("Report", "Minggu")};
  // Both arrays are only marked with QT_TRANSLATE_NOOP and are translated when used; dayOfWeek()
  // gives 1 for Monday and month() 1 for January, hence the -1 below.
  static const char* const kMonths[] = {
      QT_TRANSLATE_NOOP("Report", "Januari"),   QT_TRANSLATE_NOOP("Report", "Februari"),
      QT_TRANSLATE_NOOP("Report", "Maret"),     QT_TRANSLATE_NOOP("Report", "April"),
      QT_TRANSLATE_NOOP("Report", "Mei"),       QT_TRANSLATE_NOOP("Report", "Juni"),
      QT_TRANSLATE_NOOP("Report", "Juli"),      QT_TRANSLATE_NOOP("Report", "Agustus"),
      QT_TRANSLATE_NOOP("Report", "September"), QT_TRANSLATE_NOOP("Report", "Oktober"),
      QT_TRANSLATE_NOOP("Report", "November"),  QT_TRANSLATE_NOOP("Report", "Desember")};
  // dayOfWeek() and month() give 0 for an invalid date, which would index before the arrays'
  // start, so this check comes first.
  if (!date.isValid()) return QCoreApplication::translate("Report", "(tanggal tidak diketahui)");
  //: Weekday, day, month, year.
  return QCoreApplication::translate("Report", "%1, %2 %3 %4")
      .arg(QCoreApplication::translate("Report", kDays[date.dayOfWeek() - 1]))
      .arg(date.day())
      .arg(QCoreApplication::translate("Report", kMonths[date.month() - 1]))
      .arg(date.year());
}

void describeTest(const record::ScreeningRecord& record, const QString& testName, ReportDocument& document) {
  document.title = QCoreApplication::translate("Report", "Laporan Hasil Tes Penglihatan Warna");
  document.testName = testName;
  // An empty label becomes a placeholder, used in both the facts and the footer.
  const QString person =
      record.person.isEmpty() ? QCoreApplication::translate("Report", "(tanpa nama)") : record.person;
  // Both times print in their own offsets, but only the start's offset is named in brackets.
  document.facts = {
      {QCoreApplication::translate("Report", "Nama / label peserta"), person},
      {QCoreApplication::translate("Report", "Tes"), testName},
      {QCoreApplication::translate("Report", "Tanggal"), spokenDate(record.started.date())},
      {QCoreApplication::translate("Report", "Waktu"),
       QStringLiteral("%1 \u2013 %2 (%3)")
           .arg(timeOfDay(record.started), timeOfDay(record.ended), utcOffset(record.started))},
  };
  document.note = QCoreApplication::translate(
      "Report",
      "Catatan: tes ini adalah skrining penglihatan warna di layar komputer, bukan diagnosis. Warna layar, "
      "cahaya ruangan dan jarak pandang mempengaruhi hasilnya. Hasil yang menunjukkan gangguan sebaiknya "
      "dipastikan dengan pemeriksaan oleh dokter mata.");
  // The footer repeats the person and the start time in day-month-year form, so loose pages can be
  // matched to their report.
  document.footer = QStringLiteral("Tintaro \u00b7 %1 \u00b7 %2 %3")
                        .arg(person, record.started.toString(QStringLiteral("dd-MM-yyyy")), timeOfDay(record.started));
}

// Makes a skipped answer visible instead of leaving an empty cell.
QString shownAnswer(const QString& answer) {
  return answer.isEmpty() ? QCoreApplication::translate("Report", "(kosong)") : answer;
}

}  // namespace tintaro::report
