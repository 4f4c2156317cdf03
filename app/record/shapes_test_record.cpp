/*
 * Turns a finished shapes session into a screening record, and maps shape verdicts to and from
 * their text keys. One table of verdict and key pairs serves both directions, so the two lookups
 * always agree, and shapesTestRecord uses the forward lookup for the verdict it stores.
 */
#include "app/record/shapes_test_record.h"

#include "app/logic/deficiency_kind.h"

namespace tintaro::record {

namespace {

struct VerdictKey {
  ShapeVerdict verdict;
  const char* key;
};
// Searched linearly both ways; each key must stay unique, or shapeVerdictFromKey returns only the
// first match.
constexpr VerdictKey kVerdictKeys[] = {
    {ShapeVerdict::Normal, "normal"}, {ShapeVerdict::ColourBlind, "colour-blind"}, {ShapeVerdict::Careless, "careless"}};

}  // namespace

QString shapeVerdictKey(ShapeVerdict verdict) {
  for (const VerdictKey& entry : kVerdictKeys)
    if (entry.verdict == verdict) return QString::fromLatin1(entry.key);
  // A verdict missing from the table gives an empty key.
  return {};
}

std::optional<ShapeVerdict> shapeVerdictFromKey(const QString& key) {
  for (const VerdictKey& entry : kVerdictKeys)
    if (key == QLatin1String(entry.key)) return entry.verdict;
  // The comparison is exact and case-sensitive, so unknown, empty or differently cased text gives
  // nullopt.
  return std::nullopt;
}

ScreeningRecord shapesTestRecord(const ShapeTestSession& session, const QDateTime& started, const QDateTime& ended) {
  ScreeningRecord record;
  record.started = started;
  record.ended = ended;
  record.test = kShapesTestKey;
  for (const QString& answer : session.answers()) record.answers << answer;
  const ShapeVerdict verdict = session.verdict();
  record.verdict = shapeVerdictKey(verdict);
  // Careless sets no type, which is what leaves the record without a result.
  switch (verdict) {
    case ShapeVerdict::Normal: record.type = deficiencyTypeKey(DeficiencyType::None); break;
    case ShapeVerdict::ColourBlind: record.type = deficiencyTypeKey(DeficiencyType::RedGreen); break;
    case ShapeVerdict::Careless: break;
  }
  // Severity is set only when a type was, so a careless record keeps both type and severity empty.
  if (!record.type.isEmpty()) record.severity = QStringLiteral("not-told");
  return record;
}

}  // namespace tintaro::record
