#pragma once
// The shapes test as the screening record keeps it.

#include <QDateTime>
#include <QString>

#include <optional>

#include "app/logic/shape_test_session.h"
#include "app/record/screening_record.h"

namespace tintaro::record {

// "normal", "colour-blind", "careless".
QString shapeVerdictKey(ShapeVerdict verdict);
std::optional<ShapeVerdict> shapeVerdictFromKey(const QString& key);

// The session at its verdict. The shapes test tells colour blindness from normal
// vision but not which kind: a colour-blind verdict is kept as "red-green"
// (the pictures hide their shapes from red-green confusion), a careless one as no
// result at all.
ScreeningRecord shapesTestRecord(const ShapeTestSession& session, const QDateTime& started, const QDateTime& ended);

}  // namespace tintaro::record
