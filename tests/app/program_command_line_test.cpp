// The program's command line, run as a separate process.

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

ProgramRun runProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the program chooses for itself
  environment.insert(QStringLiteral("DISPLAY"), QString());  // and there is no display
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TINTARO_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace

struct CommandCase {
  std::vector<const char*> arguments;
  int exitCode;
  const char* outContains;
  const char* errContains;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  for (const char* a : c.arguments) *os << a << ' ';
  *os << "exits " << c.exitCode;
}

class ProgramCommandLine : public testing::TestWithParam<CommandCase> {};

TEST_P(ProgramCommandLine, AnswersWithoutADisplay) {
  const CommandCase& c = GetParam();
  QStringList arguments;
  for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
  const ProgramRun run = runProgram(arguments);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.outContains))) << run.out.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errContains))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, ProgramCommandLine,
    testing::Values(CommandCase{{"--version"}, 0, "tintaro " TINTARO_VERSION, ""},
                    CommandCase{{"--help"}, 0, "--screenshot <FORM>", ""},
                    CommandCase{{"--screenshot", "Form2"}, 2, "", "needs one OUT.png"},
                    CommandCase{{"--screenshot", "Form9", "/nonexistent/x.png"}, 2, "", "Form9"},
                    CommandCase{{"stray"}, 2, "", "unexpected argument stray"}),
                         test_support::PrintedName());

TEST(ProgramScreenshot, WritesTheWindowAsItLooksAfterLoading) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("Form6.png"));
  const ProgramRun run = runProgram({QStringLiteral("--screenshot"), QStringLiteral("Form6"), out});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage shot(out);
  EXPECT_EQ(shot.size(), QSize(9135 / 15, 4815 / 15));
}
