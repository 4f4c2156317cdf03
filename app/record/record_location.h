#pragma once
// Where a screening record lives: an SQLite file, or a PostgreSQL database named by
// a connection address (postgresql://user[:password]@host[:port]/database), so that
// several computers can keep one record.

#include <QString>

#include <optional>

namespace tintaro::record {

struct RecordLocation {
  enum class Kind { SqliteFile, Postgres };
  Kind kind = Kind::SqliteFile;
  QString filePath;  // SqliteFile
  // Postgres: the parts of the address; an empty host means the local socket.
  QString user;
  QString password;
  QString host;
  int port = -1;
  QString database;
  QString connectOptions;  // from the address's query, e.g. "sslmode=require"

  // How errors name the record: the file path, or the address without its password.
  QString displayName() const;
};

// Reads the argument of --record or --history. An address that starts with
// postgresql:// (or postgres://) names a database; anything else is a file path.
// Returns the reason when an address cannot be read.
struct ParsedLocation {
  std::optional<RecordLocation> location;
  QString error;
};
ParsedLocation parseRecordLocation(const QString& argument);

}  // namespace tintaro::record
