// The program's command line, run as a separate process.

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

// exitCode stays -1 when the program does not finish in time or does not exit normally, so such a
// run can never pass as a success.
struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

using Environment = std::vector<std::pair<const char*, const char*>>;

// Runs the program with no display, on a desktop with no locale set unless `extra` sets one.
ProgramRun runProgram(const QStringList& arguments, const Environment& extra = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the program chooses for itself
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("DISPLAY"), QString());  // and there is no display
  // All four locale variables are removed so the program sees no desktop locale; the extra pairs
  // are inserted afterwards and therefore override anything inherited.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    environment.remove(QLatin1String(variable));
  for (const auto& [name, value] : extra) environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TINTARO_PROGRAM), arguments);
  ProgramRun run;
  // Waits up to 60000 ms, that is 60 s; on timeout the run goes back with exit code -1 and both
  // outputs empty.
  if (!process.waitForFinished(60000)) return run;
  // A crash reports the status -1, the same as a timeout, rather than whatever exitCode holds
  // after an abnormal exit.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// "OUT" in a case's arguments stands for a file in a fresh temporary folder.
QStringList withOutPath(const std::vector<const char*>& arguments, const QTemporaryDir& dir) {
  QStringList result;
  // Every "OUT" in an argument is replaced by the folder's "out" path, so "OUT.png" becomes
  // "<folder>/out.png" and "OUT.xyz" becomes "<folder>/out.xyz".
  for (const char* a : arguments) result << QString::fromUtf8(a).replace(QStringLiteral("OUT"), dir.filePath(QStringLiteral("out")));
  return result;
}

}  // namespace

// One command line: its arguments, the exit status it must give, text that must appear in standard
// output and in standard error, and any environment variables added on top.
struct CommandCase {
  std::vector<const char*> arguments;
  int exitCode;
  const char* outContains;
  const char* errContains;
  Environment environment = {};
};

// Prints the added variables, then the arguments, then the status, for example
// "TINTARO_FONT_DIR=/nonexistent/fonts --screenshot Form6 OUT.png exits 2", as the case's name.
void PrintTo(const CommandCase& c, std::ostream* os) {
  for (const auto& [name, value] : c.environment) *os << name << '=' << value << ' ';
  for (const char* a : c.arguments) *os << a << ' ';
  *os << "exits " << c.exitCode;
}

class ProgramCommandLine : public testing::TestWithParam<CommandCase> {};

// Every error is one line on standard error and status 2; Qt's own messages never
// appear beside it.
TEST_P(ProgramCommandLine, AnswersWithoutADisplay) {
  const CommandCase& c = GetParam();
  QTemporaryDir dir;
  const ProgramRun run = runProgram(withOutPath(c.arguments, dir), c.environment);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.outContains))) << run.out.toStdString();
  // Maps the temporary path back to OUT, so an expected message can say "OUT.xyz" without knowing
  // the folder's name.
  const QString err = QString(run.err).replace(dir.filePath(QStringLiteral("out")), QStringLiteral("OUT"));
  EXPECT_TRUE(err.contains(QString::fromUtf8(c.errContains))) << err.toStdString();
  // Counting newlines enforces the rule above: a success writes no line to standard error and a
  // failure writes exactly one.
  EXPECT_EQ(run.err.count(QLatin1Char('\n')), c.exitCode == 0 ? 0 : 1) << run.err.toStdString();
}

// The rows cover window names in any letter case (form6), a missing output file, an unknown
// window, an unwritable path, an unknown picture suffix, missing fonts through TINTARO_FONT_DIR,
// unknown options and arguments, a run with no arguments and so nothing but the missing display to
// report, and --lang both accepted and rejected.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramCommandLine,
    testing::Values(
        CommandCase{{"--version"}, 0, "tintaro " TINTARO_VERSION, ""},
        CommandCase{{"--help"}, 0, "--screenshot <FORM>", ""},
        CommandCase{{"--screenshot", "Form6", "OUT.png"}, 0, "", ""},
        CommandCase{{"--screenshot", "form6", "OUT.png"}, 0, "", ""},
        CommandCase{{"--screenshot", "Form2"}, 2, "", "tintaro: --screenshot FORM needs one OUT.png"},
        CommandCase{{"--screenshot", "Form9", "OUT.png"},
                    2,
                    "",
                    "tintaro: no window named Form9 (the windows are Form1, Form2, Form3, Form4, Form5, Form6, "
                    "Form7, Form8)"},
        CommandCase{{"--screenshot", "Form6", "/nonexistent/dir/x.png"},
                    2,
                    "",
                    "tintaro: cannot write /nonexistent/dir/x.png: No such file or directory"},
        CommandCase{{"--screenshot", "Form6", "OUT.xyz"},
                    2,
                    "",
                    "tintaro: cannot write OUT.xyz: unknown picture format \"xyz\" (known: bmp, "},
        CommandCase{{"--screenshot", "Form6", "OUT.png"},
                    2,
                    "",
                    "tintaro: the fonts Tahoma and MS Sans Serif are missing in /nonexistent/fonts (install the "
                    "Debian package fonts-wine)",
                    {{"TINTARO_FONT_DIR", "/nonexistent/fonts"}}},
        CommandCase{{"--frobnicate"}, 2, "", "tintaro: Unknown option 'frobnicate'. See tintaro --help."},
        CommandCase{{"stray"}, 2, "", "tintaro: unexpected argument stray"},
        CommandCase{{}, 2, "", "tintaro: no display to show the windows on"},
        CommandCase{{"--lang", "en", "--help"}, 0, "--lang <LANG>", ""},
        CommandCase{{"--lang", "xx", "--screenshot", "Form1", "x.png"}, 2, "", "unknown language xx"}),
    test_support::PrintedName());

TEST(ProgramScreenshot, WritesTheWindowAsItLooksAfterLoading) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("Form6.png"));
  const ProgramRun run = runProgram({QStringLiteral("--screenshot"), QStringLiteral("Form6"), out});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage shot(out);
  // 9135 / 15 = 609 and 4815 / 15 = 321, so the written picture must be 609 by 321 pixels.
  EXPECT_EQ(shot.size(), QSize(9135 / 15, 4815 / 15));
}

// Every window's screenshot, in both languages, is written without a word on either
// output: Qt's notices of the off-screen platform stay off them.
TEST(ProgramScreenshot, EveryWindowIsWrittenSilentlyInBothLanguages) {
  QTemporaryDir dir;
  // 2 languages times 8 windows gives 16 separate runs, each a fresh process with its own file.
  for (const char* language : {"id", "en"})
    for (int form = 1; form <= 8; ++form) {
      const QString name = QStringLiteral("Form%1").arg(form);
      const QString out = dir.filePath(name + QLatin1Char('-') + QLatin1String(language) + QStringLiteral(".png"));
      const ProgramRun run =
          runProgram({QStringLiteral("--lang"), QLatin1String(language), QStringLiteral("--screenshot"), name, out});
      EXPECT_EQ(run.exitCode, 0) << name.toStdString() << ' ' << language;
      // Joining both outputs and comparing with an empty string fails on a single character in
      // either one.
      EXPECT_EQ(run.out + run.err, QString()) << name.toStdString() << ' ' << language;
      EXPECT_FALSE(QImage(out).isNull()) << name.toStdString() << ' ' << language;
    }
}

// The screenshot of the full test's window in the language a command line and a desktop ask for.
QImage languageScreenshot(const QStringList& languageArguments, const char* locale) {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("Form2.png"));
  const ProgramRun run =
      runProgram(languageArguments + QStringList{QStringLiteral("--screenshot"), QStringLiteral("Form2"), out},
                 locale ? Environment{{"LANG", locale}} : Environment{});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return QImage(out);
}

TEST(ProgramLanguage, DesktopLocaleChoosesAndLangOptionOverrides) {
  // With no locale and no option the program picks Indonesian, and this picture is the reference
  // the later runs are compared against pixel by pixel.
  const QImage indonesian = languageScreenshot({}, nullptr);
  const QImage english = languageScreenshot({QStringLiteral("--lang"), QStringLiteral("en")}, nullptr);
  ASSERT_FALSE(indonesian.isNull());
  EXPECT_NE(english, indonesian);
  // An English desktop alone must give the same picture as --lang en, while --lang=id must win
  // over that same English desktop.
  EXPECT_EQ(languageScreenshot({}, "en_GB.UTF-8"), english);
  EXPECT_EQ(languageScreenshot({QStringLiteral("--lang=id")}, "en_GB.UTF-8"), indonesian);
  EXPECT_EQ(languageScreenshot({}, "id_ID.UTF-8"), indonesian);
}
