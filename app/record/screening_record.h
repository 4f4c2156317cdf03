#pragma once
// One completed test as the screening record keeps it: when it ran, which test, who
// took it, every answer in order, the verdict and the suggested kind of deficiency.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tintaro::record {

// The test's key in the record and in the history.
inline const QString kFullTestKey = QStringLiteral("full");
inline const QString kShapesTestKey = QStringLiteral("shapes");

struct ScreeningRecord {
  QDateTime started;
  QDateTime ended;
  QString test;         // kFullTestKey or kShapesTestKey
  QString person;       // the label given with --person; may be empty
  QStringList answers;  // in plate (or picture) order
  QString verdict;      // "normal", "partial", "total"; shapes: "normal", "colour-blind", "careless"
  QString type;         // "none", "protan", "deutan", "red-green", "total"; empty when no result was given
  QString severity;     // "not-told", "mild", "strong"; empty when no result was given
  bool operator==(const ScreeningRecord&) const = default;
};

// Times are kept as ISO 8601 text with the offset of the computer that took the test
// (2026-12-13T14:05:00+07:00), so records from several computers read alike.
inline QString recordTimeText(const QDateTime& time) {
  return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

}  // namespace tintaro::record
