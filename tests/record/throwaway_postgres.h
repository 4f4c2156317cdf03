#pragma once
// A PostgreSQL server of the tests' own: a cluster made with initdb in a temporary
// folder, listening on a private port and socket, stopped and removed at the end.
// The server refuses to run as root, so as root it runs as the postgres user that
// Debian's package creates.

#include <QString>

#include <memory>

class QTemporaryDir;

namespace record_test {

class ThrowawayPostgres {
 public:
  // The one server of this test program, started on first use. Null when it could
  // not start; whyNot() then says why (the server is not installed, ...).
  static ThrowawayPostgres* instance();
  static QString whyNot();

  ~ThrowawayPostgres();

  // A new, empty database on the server, as a postgresql:// address.
  QString freshDatabase();
  // Runs one statement on `database` (for fixtures); returns the error, if any.
  QString run(const QString& database, const QString& sql);

  int port() const { return port_; }

 private:
  ThrowawayPostgres() = default;
  QString start();

  std::unique_ptr<QTemporaryDir> folder_;
  QString binaries_;
  int port_ = 0;
  int databases_ = 0;
};

}  // namespace record_test
