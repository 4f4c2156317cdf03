#pragma once
// The report of a shapes test: the verdict and each picture with the shapes seen,
// what normal and colour-blind vision see in it, and how the answer was judged.

#include "app/record/screening_record.h"
#include "app/report/report_document.h"

namespace tintaro::report {

ReportDocument shapesTestReport(const record::ScreeningRecord& record);

}  // namespace tintaro::report
