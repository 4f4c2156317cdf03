#pragma once
// A screening record opened for the program's run: it checks the database at start
// (refusing a foreign, damaged, newer or unwritable one before anything is written),
// adds each completed test in one transaction, and reads the records back in the
// order they were added.

#include <QList>
#include <QString>

#include <memory>

#include "app/record/record_location.h"
#include "app/record/screening_record.h"

class QSqlDatabase;

namespace tintaro::record {

class RecordStore {
 public:
  enum class Access {
    Record,  // --record: created when missing, must be writable
    Read,    // --history: must exist; only an upgrade of an older record writes to it
  };

  struct Opened {
    std::unique_ptr<RecordStore> store;
    QString error;  // "<record>: <reason>" when the store could not be opened
  };
  static Opened open(const RecordLocation& location, Access access);

  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // Adds one completed test, whole or not at all. Returns "<record>: <reason>" on failure.
  QString append(const ScreeningRecord& record);

  struct Records {
    QList<ScreeningRecord> records;
    QString error;
  };
  Records readAll();

  const RecordLocation& location() const { return location_; }

 private:
  RecordStore(RecordLocation location, QString connectionName);
  QString connect(Access access);
  QString prepareTables(QSqlDatabase& db, Access access);
  QString failure(const QString& reason) const;

  RecordLocation location_;
  QString connectionName_;
  bool empty_ = false;  // a --history on a record without tables yet
};

}  // namespace tintaro::record
