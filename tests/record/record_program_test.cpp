// The program's record options, run as a separate process: --history as CSV and as a
// report on both databases, the refusal of a record it cannot keep, and a program
// killed while a test is on screen.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

#include "tests/record/record_fixture.h"
#include "tests/support/case_name.h"

using record_test::Backend;
using record_test::RecordOnEitherDatabase;
using tintaro::record::ScreeningRecord;

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

QProcessEnvironment headless() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return environment;
}

ProgramRun runProgram(const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(headless());
  process.start(QStringLiteral(TINTARO_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  // Qt's own notes about the environment are not the program's errors.
  for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
    if (!line.startsWith(QStringLiteral("QStandardPaths:"))) run.err += line + '\n';
  return run;
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ScreeningRecord sampleShapesTest() {
  ScreeningRecord record = record_test::sampleFullTest(QStringLiteral("Ani"));
  record.test = tintaro::record::kShapesTestKey;
  record.answers = {QStringLiteral("kotak+lingkaran+bintang"), QStringLiteral("kotak"), QStringLiteral("lingkaran"),
                    QStringLiteral("mobil")};
  record.verdict = QStringLiteral("colour-blind");
  record.type = QStringLiteral("red-green");
  record.severity = QStringLiteral("not-told");
  return record;
}

}  // namespace

class ProgramHistory : public RecordOnEitherDatabase {};

TEST_P(ProgramHistory, PrintsTheRecordAsCsvAndAnyRowAsAReport) {
  const QString record = freshRecord();
  {
    auto store = openForRecording(record);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->append(sampleShapesTest()), QString());
  }
  const ProgramRun csv = runProgram({QStringLiteral("--history"), record});
  EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  EXPECT_EQ(csv.out, QStringLiteral("started,test,person,verdict,type,answers\r\n"
                                    "2026-12-13T14:05:07+07:00,shapes,Ani,colour-blind,red-green,"
                                    "kotak+lingkaran+bintang;kotak;lingkaran;mobil\r\n"));

  const QString pdf = folder_.filePath(QStringLiteral("report.pdf"));
  const ProgramRun report = runProgram({QStringLiteral("--history"), record, QStringLiteral("--report"),
                                        QStringLiteral("1"), pdf});
  EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
  EXPECT_EQ(report.out, QString());
  EXPECT_TRUE(contentsOf(pdf).startsWith("%PDF-"));

  const ProgramRun beyond = runProgram({QStringLiteral("--history"), record, QStringLiteral("--report"),
                                        QStringLiteral("2"), pdf + QStringLiteral("2")});
  EXPECT_EQ(beyond.exitCode, 2);
  EXPECT_TRUE(beyond.err.contains(QStringLiteral("has 1 row(s)"))) << beyond.err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf + QStringLiteral("2")));
}

TEST_P(ProgramHistory, AProgramKilledWhileATestIsOnScreenLeavesTheRecordAsItWas) {
  const QString record = freshRecord();
  {
    auto store = openForRecording(record);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->append(sampleShapesTest()), QString());
  }
  const QString before = runProgram({QStringLiteral("--history"), record}).out;
  QProcess program;
  program.setProcessEnvironment(headless());
  program.start(QStringLiteral(TINTARO_PROGRAM), {QStringLiteral("--record"), record, QStringLiteral("--person"),
                                                  QStringLiteral("Budi")});
  ASSERT_TRUE(program.waitForStarted());
  QThread::msleep(1500);
  ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
  ::kill(pid_t(program.processId()), SIGKILL);
  program.waitForFinished();
  const ProgramRun after = runProgram({QStringLiteral("--history"), record});
  EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
  EXPECT_EQ(after.out, before);
}

INSTANTIATE_TEST_SUITE_P(Databases, ProgramHistory, testing::Values(Backend::Sqlite, Backend::Postgres),
                         record_test::backendName);

struct RefusalCase {
  const char* name;
  QByteArray contents;
  std::vector<const char*> arguments;  // RECORD stands for the record
  const char* error;                   // after "tintaro: " (RECORD stands for the record)
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ProgramRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ProgramRefusal, SaysWhatIsWrongInOneLineAndLeavesTheFileAlone) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("record.sqlite"));
  if (!GetParam().contents.isNull()) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents);
  }
  QStringList arguments;
  for (const char* argument : GetParam().arguments) arguments << QString::fromUtf8(argument).replace("RECORD", path);
  const ProgramRun run = runProgram(arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, QStringLiteral("tintaro: ") + QString::fromUtf8(GetParam().error).replace("RECORD", path) + '\n');
  EXPECT_EQ(run.out, QString());
  EXPECT_EQ(contentsOf(path), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramRefusal,
    testing::Values(
        RefusalCase{"record a text file", "Nama,Hasil\nAni,normal\n", {"--record", "RECORD"},
                    "RECORD: not a Tintaro record (not an SQLite database)"},
        RefusalCase{"history of a text file", "Nama,Hasil\nAni,normal\n", {"--history", "RECORD"},
                    "RECORD: not a Tintaro record (not an SQLite database)"},
        RefusalCase{"history of a missing file", QByteArray(), {"--history", "RECORD"}, "RECORD: no such file"},
        RefusalCase{"report without history", QByteArray(), {"--report", "1", "out.pdf"}, "--report needs --history FILE"},
        RefusalCase{"person without record", QByteArray(), {"--person", "Ani"}, "--person needs --record FILE"},
        RefusalCase{"report without a file", QByteArray(), {"--history", "RECORD", "--report", "1"},
                    "--report N needs one OUT.pdf"},
        RefusalCase{"address without database", QByteArray(), {"--record", "postgresql://ani@localhost"},
                    "postgresql://ani@localhost: the address names no database (postgresql://user@host/db)"}),
    test_support::PrintedName());
