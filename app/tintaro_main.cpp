// The program: starts at the main menu (keeping every completed test in a screening
// record with --record), or without a display renders one window to a picture file
// (--screenshot) or reads a screening record (--history) and exits.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/logic/language.h"
#include "app/record/record_location.h"
#include "app/record/record_store.h"
#include "app/report/history_commands.h"
#include "app/windows/screenshot.h"
#include "app/windows/startup_probe.h"
#include "app/windows/test_application.h"
#include "app/windows/translation.h"
#include "platform/forms/program/qt_message_filter.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/gdi/font.h"
#include "platform/gdi/font_files.h"

namespace {

// Only a plain start, or one that records (--record FILE [--person NAME]), shows
// windows. The program's other options (--screenshot, --history, --help, --version,
// -h, -v, -?) and any bare word (OUT.png, or a stray argument that is reported as an
// error) need no display; Qt's own single-dash options such as "-platform xcb" are
// left to Qt. --lang with a language it knows still shows the windows; with another
// word it is an error to report.
bool takesAValueAndShowsWindows(const char* arg) {
  return std::strcmp(arg, "--record") == 0 || std::strcmp(arg, "--person") == 0;
}

bool needsNoDisplay(int argc, char** argv) {
  const auto knownLanguage = [](const char* word) {
    return tintaro::languageNamed(QString::fromLocal8Bit(word)).has_value();
  };
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (takesAValueAndShowsWindows(arg)) {
      ++i;  // its value is no bare word
      continue;
    }
    if (std::strncmp(arg, "--record=", 9) == 0 || std::strncmp(arg, "--person=", 9) == 0) continue;
    if (std::strcmp(arg, "--lang") == 0 && i + 1 < argc && knownLanguage(argv[i + 1])) {
      ++i;
      continue;
    }
    if (std::strncmp(arg, "--lang=", 7) == 0 && knownLanguage(arg + 7)) continue;
    if (arg[0] != '-' || std::strncmp(arg, "--", 2) == 0) return true;
    for (const char* option : {"-h", "-?", "-v"})
      if (std::strcmp(arg, option) == 0) return true;
  }
  return false;
}

// The language of the desktop unless --lang names one; an unknown name is left for the
// option's own check, and the desktop's language speaks meanwhile.
tintaro::Language chosenLanguage() {
  const std::optional<QString> option = tintaro::languageOptionValue(QCoreApplication::arguments());
  if (option)
    if (const std::optional<tintaro::Language> named = tintaro::languageNamed(*option)) return *named;
  return tintaro::desktopLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

int fail(const QString& message) {
  std::fprintf(stderr, "tintaro: %s\n", qPrintable(message));
  return 2;
}

std::optional<tintaro::record::RecordLocation> recordLocation(const QString& argument, QString& error) {
  const tintaro::record::ParsedLocation parsed = tintaro::record::parseRecordLocation(argument);
  error = parsed.error;
  return parsed.location;
}

// --history FILE [--report N OUT.pdf]: reads the record and exits.
int runHistory(const QString& argument, const QString& reportRow, const QStringList& positional) {
  QString error;
  const auto location = recordLocation(argument, error);
  if (!location) return fail(error);
  const tintaro::report::CommandResult result =
      reportRow.isEmpty() ? tintaro::report::historyAsCsv(*location)
                          : tintaro::report::reportOfHistoryRow(*location, reportRow, positional.first());
  if (!result.error.isEmpty()) return fail(result.error);
  std::fputs(result.output.toUtf8().constData(), stdout);
  return std::fflush(stdout) == 0 ? 0 : fail(QCoreApplication::translate("main", "standard output cannot be written"));
}

// --record FILE: checks the record before any window shows, so that a record that
// cannot be kept stops the program before a test is taken in vain.
std::unique_ptr<tintaro::record::RecordStore> openRecord(const QString& argument, QString& error) {
  const auto location = recordLocation(argument, error);
  if (!location) return nullptr;
  tintaro::record::RecordStore::Opened opened =
      tintaro::record::RecordStore::open(*location, tintaro::record::RecordStore::Access::Record);
  error = opened.error;
  return std::move(opened.store);
}

QString missingFonts() {
  return QCoreApplication::translate(
             "main", "the fonts Tahoma and MS Sans Serif are missing in %1 (install the Debian package %2)")
      .arg(gdi::fontDirectory(), QLatin1String(gdi::kFontPackage));
}

}  // namespace

int main(int argc, char** argv) {
  // Choose the off-screen platform before Qt starts when no window will be shown.
  const bool offscreen = needsNoDisplay(argc, argv);
  if (offscreen) forms::useOffscreenPlatform();
  // Said before any translation can be loaded, so in the language of --help.
  forms::installQtMessageFilter(offscreen,
                                "tintaro: no display to show the windows on (DISPLAY or WAYLAND_DISPLAY is not set or "
                                "cannot be reached); --screenshot FORM OUT.png needs none\n");
  QApplication application(argc, argv);
  forms::qtStartupFinished();
  QApplication::setApplicationName(QStringLiteral("tintaro"));
  QApplication::setApplicationVersion(QStringLiteral(TINTARO_VERSION));
  // Ties the windows to the installed desktop entry and its icon.
  QApplication::setDesktopFileName(QStringLiteral(TINTARO_APP_ID));

  tintaro::windows::useLanguage(chosenLanguage());

  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate("main", "Tintaro, a colour-vision test."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QCoreApplication::translate("main",
                                  "Render window <FORM> (Form1 to Form8) as it looks right after it loads into the "
                                  "picture file OUT.png, without a display, and exit."),
      QStringLiteral("FORM"));
  parser.addOption(screenshot);
  const QCommandLineOption record(
      QStringLiteral("record"),
      QCoreApplication::translate(
          "main",
          "Keep every completed test (when it started and ended, the test, the person, every answer, "
          "the verdict and the suggested kind) in the screening record <FILE>: an SQLite file, created "
          "when missing, or a PostgreSQL database given as postgresql://user@host[:port]/db. A record "
          "that is not Tintaro's, damaged, newer or not writable stops the program at start (exit 2)."),
      QStringLiteral("FILE"));
  const QCommandLineOption person(
      QStringLiteral("person"),
      QCoreApplication::translate("main", "With --record: the label of the person taking the tests."),
      QStringLiteral("NAME"));
  const QCommandLineOption history(
      QStringLiteral("history"),
      QCoreApplication::translate(
          "main",
          "Print the screening record <FILE> (a file or a postgresql:// address) as CSV, one row per "
          "test: started,test,person,verdict,type,answers; and exit."),
      QStringLiteral("FILE"));
  const QCommandLineOption report(
      QStringLiteral("report"),
      QCoreApplication::translate(
          "main", "With --history: write the report of row <N> (from 1) as the PDF file OUT.pdf instead."),
      QStringLiteral("N"));
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QCoreApplication::translate("main",
                                  "Speak <LANG>: id (Indonesian) or en (English). By default the desktop's "
                                  "language: English when it is English, Indonesian otherwise."),
      QStringLiteral("LANG"));
  parser.addOptions({record, person, history, report, language});
  parser.addPositionalArgument(
      QStringLiteral("OUT"),
      QCoreApplication::translate("main",
                                  "With --screenshot: the picture file to write (OUT.png); with --report: "
                                  "the PDF file to write (OUT.pdf)."),
      QStringLiteral("[OUT.png|OUT.pdf]"));
  // Parsed here rather than by the parser's process(), which ends the program with
  // status 1 where every other error of the command line ends it with 2.
  if (!parser.parse(QCoreApplication::arguments()))
    return fail(QCoreApplication::translate("main", "%1 See tintaro --help.").arg(parser.errorText()));
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();

  const QStringList positional = parser.positionalArguments();
  const bool wantsOut = parser.isSet(screenshot) || parser.isSet(report);
  if (parser.isSet(language) && !tintaro::languageNamed(parser.value(language)))
    return fail(
        QCoreApplication::translate("main", "unknown language %1 for --lang (id or en)").arg(parser.value(language)));
  if (parser.isSet(screenshot) && positional.size() != 1)
    return fail(QCoreApplication::translate("main", "--screenshot FORM needs one OUT.png"));
  if (parser.isSet(report) && positional.size() != 1)
    return fail(QCoreApplication::translate("main", "--report N needs one OUT.pdf"));
  if (!wantsOut && !positional.isEmpty())
    return fail(QCoreApplication::translate("main", "unexpected argument %1").arg(positional.first()));
  if (parser.isSet(report) && !parser.isSet(history))
    return fail(QCoreApplication::translate("main", "--report needs --history FILE"));
  if (parser.isSet(person) && !parser.isSet(record))
    return fail(QCoreApplication::translate("main", "--person needs --record FILE"));
  if (parser.isSet(record) && (parser.isSet(history) || parser.isSet(screenshot)))
    return fail(QCoreApplication::translate(
        "main", "--record shows the windows; it goes with neither --history nor --screenshot"));
  if (parser.isSet(history) && parser.isSet(screenshot))
    return fail(QCoreApplication::translate("main", "--history and --screenshot are two different runs"));

  if (parser.isSet(history)) return runHistory(parser.value(history), parser.value(report), positional);

  std::unique_ptr<tintaro::record::RecordStore> recordStore;
  if (parser.isSet(record)) {
    QString error;
    recordStore = openRecord(parser.value(record), error);
    if (!recordStore) return fail(error);
  }

  // A picture drawn with substitute fonts would be wrong; a window shown with them is
  // still usable.
  if (!gdi::registerFonts()) {
    if (parser.isSet(screenshot)) return fail(missingFonts());
    std::fprintf(stderr, "tintaro: %s\n",
                 qPrintable(QCoreApplication::translate("main", "warning: %1; using substitutes").arg(missingFonts())));
  }
  forms::Runtime runtime;
  tintaro::windows::TestApplication testApplication(runtime);

  if (parser.isSet(screenshot)) {
    const QString failure = tintaro::windows::takeScreenshot(runtime, parser.value(screenshot), positional.first());
    return failure.isEmpty() ? 0 : fail(failure);
  }
  if (recordStore) testApplication.recorder().recordInto(std::move(recordStore), parser.value(person));
  tintaro::windows::installStartupProbe(runtime);
  testApplication.start();
  return application.exec();
}
