#pragma once
// The screening record as CSV, one row per test:
//   started,test,person,verdict,type,answers
// with the answers in plate order joined by ";". Lines end in CR LF; a field is quoted
// when it holds a comma, a quote, a line break or a leading or trailing space.

#include <QList>
#include <QString>

#include "app/record/screening_record.h"

namespace tintaro::record {

QString csvField(const QString& text);
QString historyCsv(const QList<ScreeningRecord>& records);

}  // namespace tintaro::record
