#include "app/report/report_facts.h"

namespace tintaro::report {

namespace {

QString timeOfDay(const QDateTime& time) { return time.toString(QStringLiteral("HH:mm")); }

// "UTC+07:00", so that a report of another computer's record says whose clock it was.
QString utcOffset(const QDateTime& time) {
  const int minutes = time.offsetFromUtc() / 60;
  const QChar sign = minutes < 0 ? QLatin1Char('-') : QLatin1Char('+');
  return QStringLiteral("UTC%1%2:%3")
      .arg(sign)
      .arg(std::abs(minutes) / 60, 2, 10, QLatin1Char('0'))
      .arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString indonesianDate(const QDate& date) {
  static const char* const kDays[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
  static const char* const kMonths[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                        "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
  if (!date.isValid()) return QStringLiteral("(tanggal tidak diketahui)");
  return QStringLiteral("%1, %2 %3 %4")
      .arg(QString::fromLatin1(kDays[date.dayOfWeek() - 1]))
      .arg(date.day())
      .arg(QString::fromLatin1(kMonths[date.month() - 1]))
      .arg(date.year());
}

void describeTest(const record::ScreeningRecord& record, const QString& testName, ReportDocument& document) {
  document.title = QStringLiteral("Laporan Hasil Tes Penglihatan Warna");
  document.testName = testName;
  const QString person = record.person.isEmpty() ? QStringLiteral("(tanpa nama)") : record.person;
  document.facts = {
      {QStringLiteral("Nama / label peserta"), person},
      {QStringLiteral("Tes"), testName},
      {QStringLiteral("Tanggal"), indonesianDate(record.started.date())},
      {QStringLiteral("Waktu"), QStringLiteral("%1 \u2013 %2 (%3)")
                                    .arg(timeOfDay(record.started), timeOfDay(record.ended), utcOffset(record.started))},
  };
  document.note = QStringLiteral(
      "Catatan: tes ini adalah skrining penglihatan warna di layar komputer, bukan diagnosis. Warna layar, "
      "cahaya ruangan dan jarak pandang mempengaruhi hasilnya. Hasil yang menunjukkan gangguan sebaiknya "
      "dipastikan dengan pemeriksaan oleh dokter mata.");
  document.footer = QStringLiteral("Tintaro \u00b7 %1 \u00b7 %2 %3")
                        .arg(person, record.started.toString(QStringLiteral("dd-MM-yyyy")), timeOfDay(record.started));
}

QString shownAnswer(const QString& answer) { return answer.isEmpty() ? QStringLiteral("(kosong)") : answer; }

}  // namespace tintaro::report
