#pragma once
// Keeps every completed test in the screening record given with --record. Without a
// record it keeps nothing and writes nothing.

#include <QString>

#include <memory>

#include "app/record/record_store.h"
#include "app/record/screening_record.h"

namespace forms {
class Runtime;
}

namespace tintaro::windows {

class TestRecorder {
 public:
  explicit TestRecorder(forms::Runtime& runtime) : runtime_(runtime) {}

  // Records from now on into `store`, labelling each test with `person`.
  void recordInto(std::unique_ptr<record::RecordStore> store, const QString& person);
  bool recording() const { return store_ != nullptr; }

  // Labels one completed test with the person and keeps it, in one transaction; returns
  // the labelled test, which the report then names. A test that cannot be kept is
  // reported on standard error and in a message box, so that it is not lost unnoticed.
  record::ScreeningRecord keep(record::ScreeningRecord record);

 private:
  forms::Runtime& runtime_;
  std::unique_ptr<record::RecordStore> store_;
  QString person_;
};

}  // namespace tintaro::windows
