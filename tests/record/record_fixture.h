#pragma once
// Fresh record locations for the tests, on either database: an SQLite file in a
// temporary folder, or a new database on the tests' own PostgreSQL server.

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include "app/record/record_location.h"
#include "app/record/record_store.h"
#include "app/record/screening_record.h"
#include "tests/support/qt_printers.h"

namespace tintaro::record {
inline void PrintTo(const ScreeningRecord& r, std::ostream* os) {
  *os << '{' << recordTimeText(r.started).toStdString() << ' ' << recordTimeText(r.ended).toStdString() << ' '
      << r.test.toStdString() << " [" << r.person.toStdString() << "] " << r.verdict.toStdString() << ' '
      << r.type.toStdString() << ' ' << r.severity.toStdString() << " (" << r.answers.join('|').toStdString() << ")}";
}
}  // namespace tintaro::record

namespace record_test {

enum class Backend { Sqlite, Postgres };
inline void PrintTo(Backend backend, std::ostream* os) { *os << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL"); }
inline std::string backendName(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

class RecordOnEitherDatabase : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;

  // A new, empty record: a file path or a postgresql:// address.
  QString freshRecord();
  tintaro::record::RecordLocation location(const QString& argument) const;
  std::unique_ptr<tintaro::record::RecordStore> openForRecording(const QString& argument);
  QList<tintaro::record::ScreeningRecord> readAll(const QString& argument);
  // Runs statements straight on the record's database, as a fixture; fails the test on an error.
  void runSql(const QString& argument, const QStringList& statements);
  // The reason a record is refused when opened, empty when it is not refused.
  QString refusal(const QString& argument, tintaro::record::RecordStore::Access access);

  QTemporaryDir folder_;
  int files_ = 0;
};

// A full test as a user might have answered it, with answers that need care in
// storage and in CSV (separators, quotes, spaces, nothing at all).
tintaro::record::ScreeningRecord sampleFullTest(const QString& person);

}  // namespace record_test
