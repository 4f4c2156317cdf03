#include "app/windows/test_recorder.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/forms/runtime/runtime.h"

namespace tintaro::windows {

void TestRecorder::recordInto(std::unique_ptr<record::RecordStore> store, const QString& person) {
  store_ = std::move(store);
  person_ = person;
}

void TestRecorder::keep(record::ScreeningRecord record) {
  if (!store_) return;
  record.person = person_;
  const QString error = store_->append(record);
  if (error.isEmpty()) return;
  std::fprintf(stderr, "tintaro: %s\n", qPrintable(error));
  runtime_.program().showMessage(
      QCoreApplication::translate("TestRecorder", "Hasil tes ini tidak dapat disimpan ke catatan.") +
      QStringLiteral("\r\n") + error);
}

}  // namespace tintaro::windows
