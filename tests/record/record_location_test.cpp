// What --record and --history accept: a file path, or a PostgreSQL address whose
// password never shows in a message.

#include <gtest/gtest.h>

#include "app/record/record_location.h"

using tintaro::record::parseRecordLocation;
using tintaro::record::RecordLocation;

TEST(RecordLocation, AnythingButAnAddressIsAFile) {
  for (const char* argument : {"record.sqlite", "/tmp/postgresql/record", "C:postgresql://x"}) {
    const auto parsed = parseRecordLocation(QString::fromUtf8(argument));
    ASSERT_TRUE(parsed.location);
    EXPECT_EQ(parsed.location->kind, RecordLocation::Kind::SqliteFile);
    EXPECT_EQ(parsed.location->filePath, QString::fromUtf8(argument));
  }
}

TEST(RecordLocation, AnAddressNamesServerUserAndDatabaseButNotThePassword) {
  const auto parsed = parseRecordLocation(QStringLiteral("postgresql://klinik:rahasia@db.example:6543/skrining?sslmode=require"));
  ASSERT_TRUE(parsed.location);
  const RecordLocation& l = *parsed.location;
  EXPECT_EQ(l.kind, RecordLocation::Kind::Postgres);
  EXPECT_EQ(l.user, QStringLiteral("klinik"));
  EXPECT_EQ(l.password, QStringLiteral("rahasia"));
  EXPECT_EQ(l.host, QStringLiteral("db.example"));
  EXPECT_EQ(l.port, 6543);
  EXPECT_EQ(l.database, QStringLiteral("skrining"));
  EXPECT_EQ(l.connectOptions, QStringLiteral("sslmode=require"));
  EXPECT_EQ(l.displayName(), QStringLiteral("postgresql://klinik@db.example:6543/skrining"));
}

TEST(RecordLocation, ASocketFolderMayStandInTheQuery) {
  const auto parsed = parseRecordLocation(QStringLiteral("postgres://ani@/skrining?host=/run/postgresql"));
  ASSERT_TRUE(parsed.location);
  EXPECT_EQ(parsed.location->host, QStringLiteral("/run/postgresql"));
}

TEST(RecordLocation, AnAddressWithoutADatabaseIsRefused) {
  for (const char* argument : {"postgresql://ani@db.example", "postgresql://ani@db.example/", "postgresql://x@h/a/b"}) {
    const auto parsed = parseRecordLocation(QString::fromUtf8(argument));
    EXPECT_FALSE(parsed.location) << argument;
    EXPECT_TRUE(parsed.error.contains(QStringLiteral("names no database"))) << parsed.error.toStdString();
  }
}
