#include "tests/record/throwaway_postgres.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

namespace record_test {

namespace {

// Debian installs the server's programs under /usr/lib/postgresql/<version>/bin.
QString serverBinaries() {
  const QDir versions(QStringLiteral("/usr/lib/postgresql"));
  const QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
  for (const QString& version : found) {
    const QString bin = versions.filePath(version + QStringLiteral("/bin"));
    if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl"))) return bin;
  }
  return {};
}

int freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

bool runningAsRoot() { return ::geteuid() == 0; }

// Runs a server program, as the postgres user when the tests run as root.
QString runServerProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  if (runningAsRoot())
    process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                         QStringLiteral("--"), program} + arguments);
  else
    process.start(program, arguments);
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return program + QStringLiteral(" did not finish");
  }
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
  return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).simplified();
}

QString& startFailure() {
  static QString failure;
  return failure;
}

}  // namespace

ThrowawayPostgres* ThrowawayPostgres::instance() {
  static std::unique_ptr<ThrowawayPostgres> server = [] {
    std::unique_ptr<ThrowawayPostgres> started(new ThrowawayPostgres);
    startFailure() = started->start();
    if (!startFailure().isEmpty()) started.reset();
    return started;
  }();
  return server.get();
}

QString ThrowawayPostgres::whyNot() {
  instance();
  return startFailure();
}

QString ThrowawayPostgres::start() {
  binaries_ = serverBinaries();
  if (binaries_.isEmpty()) return QStringLiteral("PostgreSQL's server is not installed (Debian: postgresql)");
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
    return QStringLiteral("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql)");
  folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tintaro-pg-XXXXXX"));
  if (!folder_->isValid()) return QStringLiteral("no temporary folder");
  if (runningAsRoot()) {
    QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), folder_->path()});
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QString data = folder_->filePath(QStringLiteral("data"));
  if (QString error = runServerProgram(binaries_ + QStringLiteral("/initdb"),
                                       {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"),
                                        QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"),
                                        QStringLiteral("-E"), QStringLiteral("UTF8")});
      !error.isEmpty())
    return error;
  port_ = freePort();
  const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                              .arg(port_)
                              .arg(folder_->path());
  return runServerProgram(binaries_ + QStringLiteral("/pg_ctl"),
                          {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                           folder_->filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                           QStringLiteral("start")});
}

ThrowawayPostgres::~ThrowawayPostgres() {
  runServerProgram(binaries_ + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), folder_->filePath(QStringLiteral("data")), QStringLiteral("-m"),
                    QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

QString ThrowawayPostgres::run(const QString& database, const QString& sql) {
  const QString name = QStringLiteral("throwaway-admin");
  QString error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(port_);
    db.setUserName(QStringLiteral("postgres"));
    db.setDatabaseName(database);
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery query(db);
      if (!query.exec(sql)) error = query.lastError().text();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return error;
}

QString ThrowawayPostgres::freshDatabase() {
  const QString name = QStringLiteral("record_%1_%2").arg(::getpid()).arg(++databases_);
  run(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name));
  return QStringLiteral("postgresql://postgres@127.0.0.1:%1/%2").arg(port_).arg(name);
}

}  // namespace record_test
