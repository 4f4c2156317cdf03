/*
 * Appends completed tests to an optional record store, labelling each with the person set by
 * recordInto.
 */
#include "app/windows/test_recorder.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/forms/runtime/runtime.h"

namespace tintaro::windows {

void TestRecorder::recordInto(std::unique_ptr<record::RecordStore> store, const QString& person) {
  store_ = std::move(store);
  person_ = person;
}

record::ScreeningRecord TestRecorder::keep(record::ScreeningRecord record) {
  // The person is set even without a store, so the returned test is always labelled.
  record.person = person_;
  if (!store_) return record;
  const QString error = store_->append(record);
  if (error.isEmpty()) return record;
  // A failed append is reported twice but not retried, and the record is returned anyway.
  std::fprintf(stderr, "tintaro: %s\n", qPrintable(error));
  runtime_.program().showMessage(
      QCoreApplication::translate("TestRecorder", "Hasil tes ini tidak dapat disimpan ke catatan.") +
      QStringLiteral("\r\n") + error);
  return record;
}

}  // namespace tintaro::windows
