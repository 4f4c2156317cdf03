/*
 * Chooses the report builder by the record's test key; a record of any other test gets no document
 * and an error that quotes its key.
 */
#include "app/report/record_report.h"

#include <QCoreApplication>

#include "app/report/full_test_report.h"
#include "app/report/shapes_test_report.h"

namespace tintaro::report {

ReportResult reportForRecord(const record::ScreeningRecord& record) {
  if (record.test == record::kFullTestKey) return {fullTestReport(record), {}};
  if (record.test == record::kShapesTestKey) return {shapesTestReport(record), {}};
  return {std::nullopt,
          QCoreApplication::translate("Record", "a test this program cannot report (\"%1\")").arg(record.test)};
}

}  // namespace tintaro::report
