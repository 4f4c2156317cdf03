#pragma once
// The tables of a screening record and their version. The version is kept in the
// record's own meta table; an older record is upgraded in place, a newer one or a
// database that is not a Tintaro record is refused.
//
// Version 1 kept a test's answers in one text column joined by ";", which loses an
// answer that itself holds a ";". Version 2 keeps one row per answer and the
// severity of the suggested kind.

#include <QString>

class QSqlDatabase;

namespace tintaro::record {

enum class SqlDialect { Sqlite, Postgres };

inline constexpr int kRecordSchemaVersion = 2;

// Brings the record's tables to the current version, creating them in an empty
// database when `mayCreate`. Runs inside the caller's transaction, which must hold
// the write lock (SQLite: BEGIN IMMEDIATE) so that two programs starting on one new
// record do not both create it.
struct SchemaState {
  QString refusal;     // why the database is refused; empty when it is a usable record
  bool empty = false;  // no record tables yet (and `mayCreate` was false)
};
SchemaState prepareSchema(QSqlDatabase& db, SqlDialect dialect, bool mayCreate);

}  // namespace tintaro::record
