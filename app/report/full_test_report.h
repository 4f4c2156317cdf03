#pragma once
// The report of the full test: the verdict with its explanation, the suggested kind
// with the rule that led to it, and every plate with the answer given, what normal,
// protan and deutan viewers answer, and whether the answer counted.

#include "app/record/screening_record.h"
#include "app/report/report_document.h"

namespace tintaro::report {

ReportDocument fullTestReport(const record::ScreeningRecord& record);

}  // namespace tintaro::report
