#include "app/record/record_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "app/record/record_schema.h"

namespace tintaro::record {

namespace {

// Another program recording into the same file holds its lock only for the moment
// it writes one test; waiting this long covers a slow disk without hanging forever.
constexpr int kBusyTimeoutMs = 15000;
// Serialises creating and upgrading the tables among the computers that share a database.
constexpr int kSchemaLockKey = 7348270;

QString oneLine(const QString& text) { return text.simplified(); }
QString reasonOf(const QSqlError& error) { return oneLine(error.text()); }

QString newConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("tintaro-record-%1").arg(++counter);
}

SqlDialect dialectOf(const RecordLocation& location) {
  return location.kind == RecordLocation::Kind::SqliteFile ? SqlDialect::Sqlite : SqlDialect::Postgres;
}

// An empty answer is an answer: it is kept as empty text, never as a missing value.
QString notNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QString exec(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  return query.exec(sql) ? QString() : reasonOf(query.lastError());
}

// What can be told from the file alone, before SQLite opens it: SQLite would create a
// missing file and would report a text file only at the first read.
QString checkFileBeforeOpening(const QString& path, RecordStore::Access access) {
  const QFileInfo info(path);
  if (info.isDir()) return QCoreApplication::translate("Record", "is a folder, not a record file");
  if (!info.exists()) {
    if (access == RecordStore::Access::Read) return QCoreApplication::translate("Record", "no such file");
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
      return QCoreApplication::translate("Record", "cannot be created (no folder %1)").arg(folder.filePath());
    if (!folder.isWritable())
      return QCoreApplication::translate("Record", "cannot be created (the folder is not writable)");
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QCoreApplication::translate("Record", "cannot be read (%1)").arg(file.errorString());
  static const QByteArray kSqliteHeader("SQLite format 3\0", 16);
  const QByteArray head = file.read(kSqliteHeader.size());
  if (!head.isEmpty() && head != kSqliteHeader)
    return QCoreApplication::translate("Record", "not a Tintaro record (not an SQLite database)");
  if (access == RecordStore::Access::Record && !info.isWritable())
    return QCoreApplication::translate("Record", "cannot be written (read-only)");
  return {};
}

QString openSqlite(QSqlDatabase& db, const RecordLocation& location) {
  db.setDatabaseName(location.filePath);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!db.open()) return QCoreApplication::translate("Record", "cannot be opened (%1)").arg(reasonOf(db.lastError()));
  // A damaged page shows here rather than in the middle of a later test.
  QSqlQuery check(db);
  if (!check.exec(QStringLiteral("PRAGMA quick_check")))
    return QCoreApplication::translate("Record", "damaged or not a database (%1)").arg(reasonOf(check.lastError()));
  if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
    return QCoreApplication::translate("Record", "damaged (%1)").arg(oneLine(check.value(0).toString()));
  return {};
}

QString openPostgres(QSqlDatabase& db, const RecordLocation& location) {
  db.setHostName(location.host);
  if (location.port > 0) db.setPort(location.port);
  db.setUserName(location.user);
  db.setPassword(location.password);
  db.setDatabaseName(location.database);
  QString options = QStringLiteral("connect_timeout=10");
  if (!location.connectOptions.isEmpty()) options += QLatin1Char(';') + location.connectOptions;
  db.setConnectOptions(options);
  if (!db.open()) return QCoreApplication::translate("Record", "cannot connect (%1)").arg(reasonOf(db.lastError()));
  return {};
}

// SQLite: take the write lock at once, so two programs starting on one new file wait
// for each other instead of failing; PostgreSQL: an advisory lock does the same.
QString beginWrite(QSqlDatabase& db, SqlDialect dialect) {
  if (dialect == SqlDialect::Sqlite) return exec(db, QStringLiteral("BEGIN IMMEDIATE"));
  return exec(db, QStringLiteral("BEGIN"));
}

QString rollbackWith(QSqlDatabase& db, const QString& reason) {
  exec(db, QStringLiteral("ROLLBACK"));
  return reason;
}

}  // namespace

RecordStore::RecordStore(RecordLocation location, QString connectionName)
    : location_(std::move(location)), connectionName_(std::move(connectionName)) {}

RecordStore::~RecordStore() {
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

QString RecordStore::failure(const QString& reason) const {
  return QStringLiteral("%1: %2").arg(location_.displayName(), reason);
}

RecordStore::Opened RecordStore::open(const RecordLocation& location, Access access) {
  std::unique_ptr<RecordStore> store(new RecordStore(location, newConnectionName()));
  const bool isFile = location.kind == RecordLocation::Kind::SqliteFile;
  const bool fileExisted = isFile && QFileInfo::exists(location.filePath);
  const QString reason = store->connect(access);
  if (reason.isEmpty()) return {std::move(store), {}};
  const QString error = store->failure(reason);
  store.reset();
  // A refused start leaves no file behind that was not there before.
  if (isFile && !fileExisted && QFileInfo(location.filePath).size() == 0) QFile::remove(location.filePath);
  return {nullptr, error};
}

QString RecordStore::connect(Access access) {
  const SqlDialect dialect = dialectOf(location_);
  if (dialect == SqlDialect::Sqlite) {
    if (QString reason = checkFileBeforeOpening(location_.filePath, access); !reason.isEmpty()) return reason;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(
      dialect == SqlDialect::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), connectionName_);
  if (!db.isValid())
    return dialect == SqlDialect::Sqlite
               ? QCoreApplication::translate("Record", "Qt's SQLite driver is not installed")
               : QCoreApplication::translate("Record", "Qt's PostgreSQL driver is not installed");
  const QString reason = dialect == SqlDialect::Sqlite ? openSqlite(db, location_) : openPostgres(db, location_);
  return reason.isEmpty() ? prepareTables(db, access) : reason;
}

// Checks (and creates or upgrades) the tables in one transaction under the write lock.
QString RecordStore::prepareTables(QSqlDatabase& db, Access access) {
  const SqlDialect dialect = dialectOf(location_);
  const bool mayCreate = access == Access::Record;
  if (QString reason = mayCreate ? beginWrite(db, dialect) : exec(db, QStringLiteral("BEGIN")); !reason.isEmpty())
    return QCoreApplication::translate("Record", "cannot be written (%1)").arg(reason);
  if (dialect == SqlDialect::Postgres) {
    if (QString reason = exec(db, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLockKey));
        !reason.isEmpty())
      return rollbackWith(db, reason);
  }
  const SchemaState state = prepareSchema(db, dialect, mayCreate);
  if (!state.refusal.isEmpty()) return rollbackWith(db, state.refusal);
  empty_ = state.empty;
  if (QString reason = exec(db, QStringLiteral("COMMIT")); !reason.isEmpty())
    return rollbackWith(db, QCoreApplication::translate("Record", "cannot be written (%1)").arg(reason));
  return {};
}

QString RecordStore::append(const ScreeningRecord& record) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  if (QString reason = beginWrite(db, dialectOf(location_)); !reason.isEmpty())
    return failure(QCoreApplication::translate("Record", "cannot be written (%1)").arg(reason));

  QSqlQuery insert(db);
  insert.prepare(QStringLiteral(
      "INSERT INTO tintaro_screening (started, ended, test, person, verdict, deficiency_type, deficiency_severity) "
      "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"));
  for (const QString& value : {recordTimeText(record.started), recordTimeText(record.ended), record.test, record.person,
                               record.verdict, record.type, record.severity})
    insert.addBindValue(notNull(value));
  if (!insert.exec() || !insert.next())
    return failure(rollbackWith(
        db, QCoreApplication::translate("Record", "cannot be written (%1)").arg(reasonOf(insert.lastError()))));
  const QVariant id = insert.value(0);
  insert.finish();

  QSqlQuery answer(db);
  answer.prepare(QStringLiteral("INSERT INTO tintaro_answer (screening_id, position, answer) VALUES (?, ?, ?)"));
  for (int position = 0; position < record.answers.size(); ++position) {
    answer.addBindValue(id);
    answer.addBindValue(position + 1);
    answer.addBindValue(notNull(record.answers[position]));
    if (!answer.exec())
      return failure(rollbackWith(
          db, QCoreApplication::translate("Record", "cannot be written (%1)").arg(reasonOf(answer.lastError()))));
  }
  if (QString reason = exec(db, QStringLiteral("COMMIT")); !reason.isEmpty())
    return failure(rollbackWith(db, QCoreApplication::translate("Record", "cannot be written (%1)").arg(reason)));
  return {};
}

RecordStore::Records RecordStore::readAll() {
  if (empty_) return {};
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  // One transaction, so that a test added meanwhile appears whole or not at all.
  if (QString reason = exec(db, QStringLiteral("BEGIN")); !reason.isEmpty())
    return {{}, failure(QCoreApplication::translate("Record", "cannot be read (%1)").arg(reason))};
  Records result;
  QHash<qlonglong, qsizetype> indexOfId;
  QSqlQuery rows(db);
  rows.setForwardOnly(true);
  if (!rows.exec(QStringLiteral("SELECT id, started, ended, test, person, verdict, deficiency_type, "
                                "deficiency_severity FROM tintaro_screening ORDER BY id"))) {
    result.error = failure(
        rollbackWith(db, QCoreApplication::translate("Record", "cannot be read (%1)").arg(reasonOf(rows.lastError()))));
    return result;
  }
  while (rows.next()) {
    ScreeningRecord record;
    record.started = QDateTime::fromString(rows.value(1).toString(), Qt::ISODate);
    record.ended = QDateTime::fromString(rows.value(2).toString(), Qt::ISODate);
    record.test = rows.value(3).toString();
    record.person = rows.value(4).toString();
    record.verdict = rows.value(5).toString();
    record.type = rows.value(6).toString();
    record.severity = rows.value(7).toString();
    indexOfId.insert(rows.value(0).toLongLong(), result.records.size());
    result.records.append(record);
  }
  QSqlQuery answers(db);
  answers.setForwardOnly(true);
  if (!answers.exec(QStringLiteral("SELECT screening_id, answer FROM tintaro_answer ORDER BY screening_id, position"))) {
    result = {{},
              failure(QCoreApplication::translate("Record", "cannot be read (%1)").arg(reasonOf(answers.lastError())))};
  } else {
    while (answers.next()) {
      const auto found = indexOfId.constFind(answers.value(0).toLongLong());
      if (found != indexOfId.cend()) result.records[*found].answers.append(answers.value(1).toString());
    }
  }
  exec(db, QStringLiteral("ROLLBACK"));
  return result;
}

}  // namespace tintaro::record
