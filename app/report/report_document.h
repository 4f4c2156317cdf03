#pragma once
// What a printed report says, apart from how it is laid out on the page: the facts
// of the test, the verdict with its explanation, the suggested kind, and one table
// row per plate or picture with a small copy of it.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace tintaro::report {

struct ReportFact {
  QString label;
  QString value;
};

// How a row's last column reads at a glance.
enum class RowMark { None, Good, Bad };

struct ReportRow {
  QString number;
  QImage picture;
  QStringList cells;  // one per column of ReportDocument::columns
  RowMark mark = RowMark::None;
};

struct ReportDocument {
  QString title;
  QString testName;
  QList<ReportFact> facts;
  QString verdictHeading;
  QStringList explanation;  // paragraphs
  QString kindHeading;      // empty when the test suggests no kind
  QStringList kindParagraphs;
  QString tableTitle;
  QStringList columns;  // after the number and the picture
  QList<ReportRow> rows;
  QString note;      // printed after the table
  QString footer;    // printed at the foot of every page, beside the page number
};

}  // namespace tintaro::report
