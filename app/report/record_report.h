#pragma once
// The report of any kept test, chosen by its test.

#include <QString>

#include <optional>

#include "app/record/screening_record.h"
#include "app/report/report_document.h"

namespace tintaro::report {

struct ReportResult {
  std::optional<ReportDocument> document;
  QString error;  // why the record cannot be reported (a test this program does not know)
};
ReportResult reportForRecord(const record::ScreeningRecord& record);

}  // namespace tintaro::report
