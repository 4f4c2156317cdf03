// A second program for the record tests: keeps tests in a screening record, one
// transaction each, as the program does when a test ends, so that the tests can run
// two of them at once or kill one at any moment.
//
//   record-writer LOCATION COUNT TAG
//
// Writes COUNT records (0: until it is killed) labelled TAG-1, TAG-2, ...; each has
// 38 answers TAG-n/1 .. TAG-n/38. Prints the number of each record once it is kept.

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

#include "app/record/record_location.h"
#include "app/record/record_store.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 4) {
    std::fprintf(stderr, "usage: record-writer LOCATION COUNT TAG\n");
    return 2;
  }
  const auto location = tintaro::record::parseRecordLocation(arguments[1]).location;
  if (!location) return 2;
  auto opened = tintaro::record::RecordStore::open(*location, tintaro::record::RecordStore::Access::Record);
  if (!opened.store) {
    std::fprintf(stderr, "record-writer: %s\n", qPrintable(opened.error));
    return 2;
  }
  const int count = arguments[2].toInt();
  const QString& tag = arguments[3];
  for (int n = 1; count == 0 || n <= count; ++n) {
    tintaro::record::ScreeningRecord record;
    record.started = QDateTime::currentDateTime();
    record.ended = record.started;
    record.test = tintaro::record::kFullTestKey;
    record.person = QStringLiteral("%1-%2").arg(tag).arg(n);
    for (int plate = 1; plate <= 38; ++plate) record.answers << QStringLiteral("%1/%2").arg(record.person).arg(plate);
    record.verdict = QStringLiteral("normal");
    record.type = QStringLiteral("none");
    record.severity = QStringLiteral("not-told");
    if (const QString error = opened.store->append(record); !error.isEmpty()) {
      std::fprintf(stderr, "record-writer: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("%d\n", n);
    std::fflush(stdout);
  }
  return 0;
}
