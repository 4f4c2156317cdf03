#pragma once
// The full test as the screening record keeps it, and the keys of its verdict and of
// the suggested kind.

#include <QDateTime>
#include <QString>

#include <optional>

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_session.h"
#include "app/record/screening_record.h"

namespace tintaro::record {

// "normal", "partial", "total".
QString fullTestVerdictKey(FullTestVerdict verdict);
std::optional<FullTestVerdict> fullTestVerdictFromKey(const QString& key);

// "none", "protan", ... as deficiencyTypeKey writes them, read back.
std::optional<DeficiencyType> deficiencyTypeFromKey(const QString& key);
// "not-told", "mild", "strong".
QString deficiencySeverityKey(DeficiencySeverity severity);
std::optional<DeficiencySeverity> deficiencySeverityFromKey(const QString& key);

// The session at its verdict (after plate 38, either answer), with the kind it suggests.
ScreeningRecord fullTestRecord(const FullTestSession& session, const QDateTime& started, const QDateTime& ended);

}  // namespace tintaro::record
