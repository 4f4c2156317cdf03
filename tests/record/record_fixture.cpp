/*
 * Implements the fixture that runs each record test once per backend. SetUp skips the PostgreSQL
 * run when the throwaway server cannot be had. Otherwise freshRecord hands out a new location
 * argument: a numbered SQLite file or a new PostgreSQL database. The other helpers turn that
 * argument into a RecordLocation and open a RecordStore with Record or Read access, reporting any
 * open or read error as a test failure. runSql lays down fixture rows directly, and sampleFullTest
 * builds a record whose answers are awkward to store and to quote.
 */
#include "tests/record/record_fixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "tests/record/throwaway_postgres.h"

namespace record_test {

// Skipping in SetUp keeps the test body from running at all.
void RecordOnEitherDatabase::SetUp() {
  if (GetParam() == Backend::Postgres && !ThrowawayPostgres::instance())
    GTEST_SKIP() << ThrowawayPostgres::whyNot().toStdString();
}

QString RecordOnEitherDatabase::freshRecord() {
  if (GetParam() == Backend::Postgres) return ThrowawayPostgres::instance()->freshDatabase();
  // files_ is incremented first, so names run record-1.sqlite, record-2.sqlite, and each call gets
  // a file that does not exist yet.
  return folder_.filePath(QStringLiteral("record-%1.sqlite").arg(++files_));
}

tintaro::record::RecordLocation RecordOnEitherDatabase::location(const QString& argument) const {
  return *tintaro::record::parseRecordLocation(argument).location;
}

std::unique_ptr<tintaro::record::RecordStore> RecordOnEitherDatabase::openForRecording(const QString& argument) {
  auto opened = tintaro::record::RecordStore::open(location(argument), tintaro::record::RecordStore::Access::Record);
  // EXPECT rather than ASSERT, since the function must return a value; the returned store may then
  // be null.
  EXPECT_EQ(opened.error, QString());
  return std::move(opened.store);
}

QList<tintaro::record::ScreeningRecord> RecordOnEitherDatabase::readAll(const QString& argument) {
  auto opened = tintaro::record::RecordStore::open(location(argument), tintaro::record::RecordStore::Access::Read);
  EXPECT_EQ(opened.error, QString());
  // A failed open is already reported above; returning empty avoids dereferencing a null store.
  if (!opened.store) return {};
  const auto read = opened.store->readAll();
  EXPECT_EQ(read.error, QString());
  return read.records;
}

void RecordOnEitherDatabase::runSql(const QString& argument, const QStringList& statements) {
  if (GetParam() == Backend::Postgres) {
    for (const QString& sql : statements)
      ASSERT_EQ(ThrowawayPostgres::instance()->run(location(argument).database, sql), QString()) << sql.toStdString();
    return;
  }
  const QString name = QStringLiteral("fixture");
  {
    // The connection gets a fixed name and lives in its own scope, so db is destroyed before
    // removeDatabase; Qt warns about removing a connection still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(argument);
    ASSERT_TRUE(db.open());
    for (const QString& sql : statements) {
      QSqlQuery query(db);
      EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

QString RecordOnEitherDatabase::refusal(const QString& argument, tintaro::record::RecordStore::Access access) {
  return tintaro::record::RecordStore::open(location(argument), access).error;
}

tintaro::record::ScreeningRecord sampleFullTest(const QString& person) {
  tintaro::record::ScreeningRecord record;
  // The fixed start at UTC+7 is what gives "+07:00" in the CSV output; the end is set 312 seconds
  // later.
  record.started = QDateTime(QDate(2026, 12, 13), QTime(14, 5, 7), Qt::OffsetFromUTC, 7 * 3600);
  record.ended = record.started.addSecs(312);
  record.test = tintaro::record::kFullTestKey;
  record.person = person;
  // Answers 1 to 7 cover a separator, a quote, a leading space, an empty answer and a comma. The
  // list is then padded with "0" to 25 and with "ya" to 38.
  record.answers << QStringLiteral("12") << QStringLiteral("3") << QStringLiteral("5;6") << QStringLiteral("\"7\"")
                 << QStringLiteral(" 8") << QString() << QStringLiteral("a,b");
  while (record.answers.size() < 25) record.answers << QStringLiteral("0");
  while (record.answers.size() < 38) record.answers << QStringLiteral("ya");
  record.verdict = QStringLiteral("partial");
  record.type = QStringLiteral("protan");
  record.severity = QStringLiteral("strong");
  return record;
}

}  // namespace record_test
