/*
 * Carries out the two history commands. Both open the record for reading through readRecords, then
 * either turn every record into CSV or pick one row and write its report as a PDF. Any failure,
 * whether in opening, reading, choosing the row or writing, comes back in CommandResult.error and
 * leaves the output empty.
 */
#include "app/report/history_commands.h"

#include <QCoreApplication>

#include "app/record/history_csv.h"
#include "app/record/record_store.h"
#include "app/report/record_report.h"
#include "app/report/report_pdf.h"

namespace tintaro::report {

namespace {

record::RecordStore::Records readRecords(const record::RecordLocation& location) {
  record::RecordStore::Opened opened = record::RecordStore::open(location, record::RecordStore::Access::Read);
  // A failed open becomes an empty Records carrying the open's error, so callers only need to
  // check the error.
  if (!opened.store) return {{}, opened.error};
  return opened.store->readAll();
}

}  // namespace

CommandResult historyAsCsv(const record::RecordLocation& location) {
  const record::RecordStore::Records read = readRecords(location);
  if (!read.error.isEmpty()) return {{}, read.error};
  return {record::historyCsv(read.records), {}};
}

CommandResult reportOfHistoryRow(const record::RecordLocation& location, const QString& row, const QString& pdfPath) {
  const record::RecordStore::Records read = readRecords(location);
  if (!read.error.isEmpty()) return {{}, read.error};
  bool isNumber = false;
  // Text that is not a number, 0, or a number past the last record is refused; with 3 records, "4"
  // gets the range message.
  const int number = row.toInt(&isNumber);
  if (!isNumber || number < 1 || number > read.records.size())
    return {{},
            QCoreApplication::translate("Record", "--report %1: %2 has %3 row(s); give a row from 1 to %3")
                .arg(row, location.displayName())
                .arg(read.records.size())};
  const ReportResult report = reportForRecord(read.records[number - 1]);
  if (!report.document) return {{}, QStringLiteral("--report %1: %2").arg(row, report.error)};
  // Writing the PDF puts nothing on standard output, and its error text, empty on success, becomes
  // the command's error.
  return {{}, writeReportPdf(*report.document, pdfPath)};
}

}  // namespace tintaro::report
