#pragma once
// The parts every report shares: the facts of the test (who, which test, when), the
// closing note and the footer, in the language the program speaks.

#include <QDate>
#include <QList>
#include <QString>

#include "app/record/screening_record.h"
#include "app/report/report_document.h"

namespace tintaro::report {

// "Minggu, 13 Desember 2026" ("Sunday, 13 December 2026" in English).
QString spokenDate(const QDate& date);

// Fills the title, facts, note and footer of `document` for `record`.
void describeTest(const record::ScreeningRecord& record, const QString& testName, ReportDocument& document);

// "(kosong)" for an empty answer, the answer itself otherwise.
QString shownAnswer(const QString& answer);

}  // namespace tintaro::report
