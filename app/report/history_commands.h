#pragma once
// The commands that read a screening record: --history prints it as CSV, and
// --history ... --report N OUT.pdf prints the report of one of its rows.

#include <QString>

#include "app/record/record_location.h"

namespace tintaro::report {

struct CommandResult {
  QString output;  // what goes to standard output
  QString error;   // one line for standard error; empty on success
};

CommandResult historyAsCsv(const record::RecordLocation& location);

// `row` counts from 1, as the CSV's rows do (after the header).
CommandResult reportOfHistoryRow(const record::RecordLocation& location, const QString& row, const QString& pdfPath);

}  // namespace tintaro::report
