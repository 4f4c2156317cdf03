#include "app/record/full_test_record.h"

namespace tintaro::record {

namespace {

struct VerdictKey {
  FullTestVerdict verdict;
  const char* key;
};
constexpr VerdictKey kVerdictKeys[] = {
    {FullTestVerdict::Normal, "normal"}, {FullTestVerdict::Partial, "partial"}, {FullTestVerdict::Total, "total"}};

struct SeverityKey {
  DeficiencySeverity severity;
  const char* key;
};
constexpr SeverityKey kSeverityKeys[] = {{DeficiencySeverity::NotTold, "not-told"},
                                         {DeficiencySeverity::Mild, "mild"},
                                         {DeficiencySeverity::Strong, "strong"}};

constexpr DeficiencyType kTypes[] = {DeficiencyType::None, DeficiencyType::Protan, DeficiencyType::Deutan,
                                     DeficiencyType::RedGreen, DeficiencyType::Total};

}  // namespace

QString fullTestVerdictKey(FullTestVerdict verdict) {
  for (const VerdictKey& entry : kVerdictKeys)
    if (entry.verdict == verdict) return QString::fromLatin1(entry.key);
  return {};
}

std::optional<FullTestVerdict> fullTestVerdictFromKey(const QString& key) {
  for (const VerdictKey& entry : kVerdictKeys)
    if (key == QLatin1String(entry.key)) return entry.verdict;
  return std::nullopt;
}

std::optional<DeficiencyType> deficiencyTypeFromKey(const QString& key) {
  for (DeficiencyType type : kTypes)
    if (deficiencyTypeKey(type) == key) return type;
  return std::nullopt;
}

QString deficiencySeverityKey(DeficiencySeverity severity) {
  for (const SeverityKey& entry : kSeverityKeys)
    if (entry.severity == severity) return QString::fromLatin1(entry.key);
  return {};
}

std::optional<DeficiencySeverity> deficiencySeverityFromKey(const QString& key) {
  for (const SeverityKey& entry : kSeverityKeys)
    if (key == QLatin1String(entry.key)) return entry.severity;
  return std::nullopt;
}

ScreeningRecord fullTestRecord(const FullTestSession& session, const QDateTime& started, const QDateTime& ended) {
  ScreeningRecord record;
  record.started = started;
  record.ended = ended;
  record.test = kFullTestKey;
  for (const QString& answer : session.answers()) record.answers << answer;
  record.verdict = fullTestVerdictKey(session.verdict());
  const DeficiencyKind kind = session.deficiencyKind();
  record.type = deficiencyTypeKey(kind.type);
  record.severity = deficiencySeverityKey(kind.severity);
  return record;
}

}  // namespace tintaro::record
