// The full test answered as a protan or a deutan viewer reads the plates: the result
// window and the record both name that kind, whichever button ends plate 38, and the
// result window saves the report of the test it shows.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/logic/deficiency_kind.h"
#include "app/record/full_test_record.h"
#include "app/record/record_store.h"
#include "tests/app/app_driver.h"
#include "tests/support/case_name.h"

using app_test::AppDriver;
using tintaro::Viewer;
using tintaro::record::RecordStore;

namespace {

// Turns the file path into a record location and opens it with the given access, keeping only the
// store from what open returns.
std::unique_ptr<RecordStore> openRecord(const QString& path, RecordStore::Access access) {
  return RecordStore::open(*tintaro::record::parseRecordLocation(path).location, access).store;
}

// Plate 1 read, plates 2 to 21 answered 0, and from plate 22 on what `viewer` reads;
// plate 38 is ended with "Ya" or "Tidak" as asked.
void answerAs(AppDriver& d, Viewer viewer, bool endWithYes) {
  // The menu's first button opens the full test in Form2 at plate 1.
  d.click("Form1", "TombolTarvex1");
  for (int plate = 1; plate <= 25; ++plate) {
    // Plate 1 gets "12", plates 2 to 21 get "0", and plates 22 to 25 get what the viewer reads;
    // each is typed into "jwb" and confirmed with the first button.
    const QString answer = plate == 1 ? QStringLiteral("12")
                           : plate <= 21 ? QStringLiteral("0")
                                         : tintaro::expectedAnswer(plate, viewer);
    d.type("Form2", "jwb", answer);
    d.click("Form2", "TombolTarvex1");
  }
  for (int plate = 26; plate <= 37; ++plate)
    d.click("Form2", tintaro::expectedAnswer(plate, viewer) == QLatin1String("ya") ? "TombolTarvex2" : "TombolTarvex3");
  // Plate 38's button comes from endWithYes alone, so the cases can show that the ending button
  // does not change the kind on record.
  d.click("Form2", endWithYes ? "TombolTarvex2" : "TombolTarvex3");
}

}  // namespace

// One case per viewer and ending: name is the printed case name, and type is the record's type key
// the viewer must produce.
struct ViewerCase {
  const char* name;
  Viewer viewer;
  bool endWithYes;
  const char* type;
};
void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.name; }

class FullTestAsAViewer : public testing::TestWithParam<ViewerCase> {};

TEST_P(FullTestAsAViewer, NamesTheKindInTheResultAndOnRecord) {
  const ViewerCase& c = GetParam();
  AppDriver d;
  QTemporaryDir folder;
  const QString record = folder.filePath(QStringLiteral("record.sqlite"));
  // Recording into this file for the person "Ani" is set up before the test is answered, so the
  // one record written at the end goes there.
  d.app().recorder().recordInto(openRecord(record, RecordStore::Access::Record), QStringLiteral("Ani"));
  answerAs(d, c.viewer, c.endWithYes);

  // A second store, opened for reading on the same file, sees what the first one wrote.
  const auto records = openRecord(record, RecordStore::Access::Read)->readAll().records;
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].test, QStringLiteral("full"));
  EXPECT_EQ(records[0].person, QStringLiteral("Ani"));
  EXPECT_EQ(records[0].type, QString::fromLatin1(c.type));
  // Plate 1 is read and at most plates 22 to 25 can score, since "0" matches no plate, so the
  // count stays under 17 and the verdict is partial.
  EXPECT_EQ(records[0].verdict, QStringLiteral("partial"));
  ASSERT_EQ(records[0].answers.size(), 38);
  EXPECT_EQ(records[0].answers[0], QStringLiteral("12"));
  // Plate 38 is the last of the 38 answers, stored as "ya" or "tidak" after the button that ended
  // it.
  EXPECT_EQ(records[0].answers[37], c.endWithYes ? QStringLiteral("ya") : QStringLiteral("tidak"));

  // Ending with Tidak takes the user back to the menu without a result window; ending with Ya
  // shows only Form8.
  if (!c.endWithYes) {
    EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
    return;
  }
  ASSERT_EQ(d.visibleWindows(), QStringList({"Form8"}));
  // The report saved from the result window names the person the record names.
  EXPECT_EQ(d.app().result().test().person, QStringLiteral("Ani"));
  // The kind is rebuilt from the record's type and severity keys, and its paragraph must appear in
  // the result text, tying the window to the record.
  const tintaro::DeficiencyKind kind{*tintaro::record::deficiencyTypeFromKey(records[0].type),
                                     *tintaro::record::deficiencySeverityFromKey(records[0].severity)};
  EXPECT_TRUE(d.window("Form8").textBox("Text1").text().contains(tintaro::deficiencyParagraph(kind)));
}

INSTANTIATE_TEST_SUITE_P(Viewers, FullTestAsAViewer,
                         testing::Values(ViewerCase{"protan ending with Ya", Viewer::Protan, true, "protan"},
                                         ViewerCase{"deutan ending with Tidak", Viewer::Deutan, false, "deutan"},
                                         ViewerCase{"deutan ending with Ya", Viewer::Deutan, true, "deutan"}),
                         test_support::PrintedName());

TEST(ResultReport, TheButtonAndCtrlSSaveTheReportOfTheTestShown) {
  AppDriver d;
  answerAs(d, Viewer::Protan, true);
  ASSERT_EQ(d.visibleWindows(), QStringList({"Form8"}));
  QTemporaryDir folder;
  QStringList suggested;
  QString next = folder.filePath(QStringLiteral("by-button.pdf"));
  // Each save asks this function: it logs the name offered and returns what `next` holds at that
  // moment, which the test changes between saves.
  d.app().result().setAskFileName([&](const QString& offered) {
    suggested << offered;
    return next;
  });
  // Form8's third button saves the report.
  d.click("Form8", "TombolTarvex3");
  next = folder.filePath(QStringLiteral("by-keyboard"));  // the extension is added
  // Ctrl+S is the second way to save; the name returned lacks ".pdf", and by-keyboard.pdf is
  // expected below.
  QTest::keyClick(d.window("Form8").widget(), Qt::Key_S, Qt::ControlModifier);

  ASSERT_EQ(suggested.size(), 2);
  // The first name offered is "tintaro-", four digits, two, two and four more separated by dashes,
  // then ".pdf", after an optional folder.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|/)tintaro-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.pdf$"))
                  .match(suggested[0])
                  .hasMatch())
      << suggested[0].toStdString();
  for (const char* name : {"by-button.pdf", "by-keyboard.pdf"}) {
    QFile pdf(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
    // Each saved file must begin with the PDF signature "%PDF-".
    EXPECT_TRUE(pdf.read(5) == "%PDF-") << name;
  }
  // The first message names the saved file after "Laporan tersimpan:" and CR LF.
  EXPECT_EQ(d.messages.value(0), QStringLiteral("Laporan tersimpan:\r\n") + folder.filePath("by-button.pdf"));

  // Cancelling the dialog saves nothing and says nothing.
  next.clear();
  d.click("Form8", "TombolTarvex3");
  // The count stays at the two messages of the two saves.
  EXPECT_EQ(d.messages.size(), 2);
}
