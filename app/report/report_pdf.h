#pragma once
// Writes a report as an A4 PDF document for printing.

#include <QString>

#include "app/report/report_document.h"

namespace tintaro::report {

// Returns the reason when the file cannot be written ("<path>: <reason>").
QString writeReportPdf(const ReportDocument& document, const QString& path);

}  // namespace tintaro::report
