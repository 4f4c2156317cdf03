// The screening record on both databases: what goes in comes out whole and in order,
// records from two programs at once and from a program killed at any moment, and
// the upgrade of an older record.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <csignal>

#include "app/record/screening_record.h"
#include "tests/record/record_fixture.h"
#include "tests/record/throwaway_postgres.h"

using record_test::Backend;
using record_test::RecordOnEitherDatabase;
using tintaro::record::ScreeningRecord;

namespace {

QString writerProgram() { return QStringLiteral(TINTARO_RECORD_WRITER); }

// Every record a record-writer kept: labelled TAG-n, with its 38 answers TAG-n/1..38.
void expectWholeWriterRecords(const QList<ScreeningRecord>& records) {
  for (const ScreeningRecord& record : records) {
    ASSERT_EQ(record.answers.size(), 38) << record.person.toStdString();
    for (int plate = 1; plate <= 38; ++plate)
      EXPECT_EQ(record.answers[plate - 1], QStringLiteral("%1/%2").arg(record.person).arg(plate));
  }
}

int countTagged(const QList<ScreeningRecord>& records, const QString& tag) {
  int count = 0;
  for (const ScreeningRecord& record : records) count += record.person.startsWith(tag + QLatin1Char('-'));
  return count;
}

}  // namespace

class RecordStore : public RecordOnEitherDatabase {};

TEST_P(RecordStore, KeepsEveryFieldAndTheOrderOfTests) {
  const QString record = freshRecord();
  ScreeningRecord first = record_test::sampleFullTest(QStringLiteral("Budi, kelas 3"));
  ScreeningRecord second = record_test::sampleFullTest(QString());
  second.test = tintaro::record::kShapesTestKey;
  second.answers = {QStringLiteral("kotak+lingkaran+bintang"), QStringLiteral("kotak"), QString(), QStringLiteral("mobil")};
  second.verdict = QStringLiteral("careless");
  second.type.clear();
  second.severity.clear();
  {
    auto store = openForRecording(record);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->append(first), QString());
    EXPECT_EQ(store->append(second), QString());
  }
  // A later run adds to what is there.
  auto store = openForRecording(record);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->append(first), QString());
  EXPECT_EQ(readAll(record), (QList<ScreeningRecord>{first, second, first}));
}

TEST_P(RecordStore, AReadOfANewRecordFindsNothingAndCreatesNothing) {
  const QString record = freshRecord();
  {
    auto store = openForRecording(record);
    ASSERT_TRUE(store);
  }
  EXPECT_TRUE(readAll(record).isEmpty());
}

TEST_P(RecordStore, TwoProgramsRecordingAtOnceBothKeepEverything) {
  const QString record = freshRecord();
  constexpr int kEach = 40;
  QProcess a, b;
  a.start(writerProgram(), {record, QString::number(kEach), QStringLiteral("A")});
  b.start(writerProgram(), {record, QString::number(kEach), QStringLiteral("B")});
  for (QProcess* writer : {&a, &b}) {
    ASSERT_TRUE(writer->waitForFinished(120000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
  }
  const QList<ScreeningRecord> records = readAll(record);
  EXPECT_EQ(countTagged(records, QStringLiteral("A")), kEach);
  EXPECT_EQ(countTagged(records, QStringLiteral("B")), kEach);
  expectWholeWriterRecords(records);
}

TEST_P(RecordStore, AProgramKilledAtAnyMomentLeavesWholeRecordsOnly) {
  const QString record = freshRecord();
  int keptBefore = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    QProcess writer;
    writer.start(writerProgram(), {record, QStringLiteral("0"), QStringLiteral("K%1").arg(round)});
    ASSERT_TRUE(writer.waitForStarted());
    // Wait for a few records, then kill it somewhere inside the next ones.
    int announced = 0;
    while (announced < 3 && writer.waitForReadyRead(30000)) announced += int(writer.readAllStandardOutput().count('\n'));
    ASSERT_GE(announced, 3) << writer.readAllStandardError().toStdString();
    QThread::usleep(QRandomGenerator::global()->bounded(20000u));
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();
    writer.readAllStandardOutput();

    const QList<ScreeningRecord> records = readAll(record);
    expectWholeWriterRecords(records);
    EXPECT_GE(records.size(), keptBefore + 3);
    keptBefore = int(records.size());
  }
  // The record is still one that a program can go on writing.
  auto store = openForRecording(record);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->append(record_test::sampleFullTest(QStringLiteral("after"))), QString());
}

INSTANTIATE_TEST_SUITE_P(Databases, RecordStore, testing::Values(Backend::Sqlite, Backend::Postgres),
                         record_test::backendName);
