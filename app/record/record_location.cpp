#include "app/record/record_location.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace tintaro::record {

namespace {

bool namesPostgres(const QString& argument) {
  return argument.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive) ||
         argument.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

// Query items become the driver's connect options; "host" may name a socket folder
// (postgresql://user@/db?host=/run/postgresql), as libpq reads it.
void takeQuery(const QUrl& url, RecordLocation& location) {
  QStringList options;
  const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
  for (const auto& [key, value] : items) {
    if (key == QLatin1String("host")) location.host = value;
    else if (key == QLatin1String("port")) location.port = value.toInt();
    else options << key + QLatin1Char('=') + value;
  }
  location.connectOptions = options.join(QLatin1Char(';'));
}

}  // namespace

QString RecordLocation::displayName() const {
  if (kind == Kind::SqliteFile) return filePath;
  QUrl url;
  url.setScheme(QStringLiteral("postgresql"));
  url.setUserName(user);
  url.setHost(host);
  if (port > 0) url.setPort(port);
  if (!database.isEmpty()) url.setPath(QLatin1Char('/') + database);
  return url.toString();
}

ParsedLocation parseRecordLocation(const QString& argument) {
  if (argument.isEmpty()) return {std::nullopt, QCoreApplication::translate("Record", "no record named")};
  if (!namesPostgres(argument)) {
    RecordLocation location;
    location.filePath = argument;
    return {location, {}};
  }
  const QUrl url(argument, QUrl::StrictMode);
  if (!url.isValid())
    return {std::nullopt, QCoreApplication::translate("Record", "%1: not a valid address").arg(argument)};
  RecordLocation location;
  location.kind = RecordLocation::Kind::Postgres;
  location.user = url.userName();
  location.password = url.password();
  location.host = url.host();
  location.port = url.port(-1);
  location.database = url.path().mid(1);
  takeQuery(url, location);
  if (location.database.isEmpty() || location.database.contains(QLatin1Char('/')))
    return {std::nullopt,
            QCoreApplication::translate("Record", "%1: the address names no database (postgresql://user@host/db)")
                .arg(location.displayName())};
  return {location, {}};
}

}  // namespace tintaro::record
