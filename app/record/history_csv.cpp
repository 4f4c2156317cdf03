#include "app/record/history_csv.h"

#include <QStringList>

namespace tintaro::record {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

bool needsQuotes(const QString& text) {
  for (QChar c : text)
    if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
      return true;
  // Many readers trim unquoted spaces; " 8" and "8" are different answers.
  return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

QString row(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted << csvField(field);
  return quoted.join(QLatin1Char(',')) + kLineEnd;
}

}  // namespace

QString csvField(const QString& text) {
  if (!needsQuotes(text)) return text;
  QString doubled = text;
  doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString historyCsv(const QList<ScreeningRecord>& records) {
  QString csv = row({QStringLiteral("started"), QStringLiteral("test"), QStringLiteral("person"),
                     QStringLiteral("verdict"), QStringLiteral("type"), QStringLiteral("answers")});
  for (const ScreeningRecord& record : records) {
    csv += row({recordTimeText(record.started), record.test, record.person, record.verdict, record.type,
                record.answers.join(QLatin1Char(';'))});
  }
  return csv;
}

}  // namespace tintaro::record
