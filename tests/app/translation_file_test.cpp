// The English translation file is complete: lupdate run over today's code and window
// definitions finds no text without a finished English entry, and no entry that the
// code no longer has.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// One line per entry that is not ready to ship: unfinished, empty, vanished or
// obsolete, with its context and source text.
QStringList unreadyEntries(const QString& tsText) {
  // context and source carry over from the latest <name> and <source> seen, so each <translation>
  // is reported with the ones read before it.
  QStringList unready;
  QXmlStreamReader xml(tsText);
  QString context, source;
  while (!xml.atEnd()) {
    // Only start elements matter; text, end tags and the rest are passed over.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      // IncludeChildElements reads on through any child elements instead of stopping with an
      // error.
      source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      // An entry is unready when it has any type attribute (unfinished, vanished, obsolete) or no
      // text; an untyped empty one is labelled "empty".
      if (!type.isEmpty() || text.isEmpty())
        unready
            << QStringLiteral("%1: \"%2\" (%3)").arg(context, source, type.isEmpty() ? QStringLiteral("empty") : type);
    }
  }
  // A parse error becomes one more entry, so a broken file fails the check instead of passing with
  // nothing found.
  if (xml.hasError())
    unready << QStringLiteral("unreadable at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  return unready;
}

QString readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// The finished "Cek" entry is not reported; the other three are, in file order, each with its
// kind.
TEST(TranslationCheck, FindsEveryKindOfUnreadyEntry) {
  const QString ts = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en" sourcelanguage="id">
<context><name>Form2.TombolTarvex1</name>
  <message><source>Cek</source><translation>Check</translation></message>
  <message><source>Baru</source><translation type="unfinished"></translation></message>
  <message><source>Kosong</source><translation></translation></message>
  <message><source>Lama</source><translation type="vanished">Old</translation></message>
</context></TS>)");
  EXPECT_EQ(unreadyEntries(ts), QStringList({QStringLiteral("Form2.TombolTarvex1: \"Baru\" (unfinished)"),
                                             QStringLiteral("Form2.TombolTarvex1: \"Kosong\" (empty)"),
                                             QStringLiteral("Form2.TombolTarvex1: \"Lama\" (vanished)")}));
}

TEST(EnglishTranslation, HasAFinishedEntryForEveryTextOfTodaysCode) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  // lupdate rewrites the file it is given, so it works on a copy in a temporary directory and the
  // checked-in file stays as it is.
  const QString copy = work.filePath(QStringLiteral("tintaro_en.ts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TINTARO_TRANSLATION_FILE), copy));
  // QFile::copy carries the source's permissions over, so the copy is made owner-writable for
  // lupdate to update.
  QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  // The sources file holds paths separated by semicolons; empty pieces are dropped, and an empty
  // list stops the test.
  const QStringList sources =
      readFile(QStringLiteral(TINTARO_TRANSLATION_SOURCES)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  ASSERT_FALSE(sources.isEmpty());

  QProcess lupdate;
  // lupdate marks new texts unfinished and texts the code lost vanished or obsolete, which
  // unreadyEntries then reports; -locations none and -no-ui-lines keep line references out of the
  // copy.
  lupdate.start(QStringLiteral(TINTARO_LUPDATE), QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                             QStringLiteral("none"), QStringLiteral("-no-ui-lines")}
                                                     << sources << QStringLiteral("-ts") << copy);
  // Up to two minutes; a timeout fails the test.
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  // A failing run shows lupdate's error output.
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  const QStringList unready = unreadyEntries(readFile(copy));
  EXPECT_TRUE(unready.isEmpty()) << "run `cmake --build build --target update_translations` and translate:\n"
                                 << unready.join(QLatin1Char('\n')).toStdString();
}
