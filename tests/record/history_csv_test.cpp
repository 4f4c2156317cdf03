// The history as CSV: the header, one row per test, and fields quoted only where a
// reader would otherwise split or trim them.

#include <gtest/gtest.h>

#include "app/record/history_csv.h"
#include "tests/record/record_fixture.h"
#include "tests/support/case_name.h"

struct FieldCase {
  const char* text;
  const char* field;
};
// Brackets make leading and trailing spaces visible in a failure.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << '[' << c.text << ']'; }

class CsvField : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhenItMustBe) {
  EXPECT_EQ(tintaro::record::csvField(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().field));
}

// Commas, quotes (doubled), LF, CR and edge spaces force quoting. An inner space and a semicolon
// do not, since semicolons join the answers within a single field.
INSTANTIATE_TEST_SUITE_P(Fields, CsvField,
                         testing::Values(FieldCase{"12", "12"}, FieldCase{"", ""}, FieldCase{"Budi, kelas 3", "\"Budi, kelas 3\""},
                                         FieldCase{"say \"8\"", "\"say \"\"8\"\"\""}, FieldCase{"two\nlines", "\"two\nlines\""},
                                         FieldCase{"cr\rhere", "\"cr\rhere\""}, FieldCase{" 8", "\" 8\""},
                                         FieldCase{"8 ", "\"8 \""}, FieldCase{"Ani Sari", "Ani Sari"},
                                         FieldCase{"ya;tidak", "ya;tidak"}),
                         test_support::PrintedName());

TEST(HistoryCsv, HasTheHeaderAndOneRowPerTest) {
  tintaro::record::ScreeningRecord full = record_test::sampleFullTest(QStringLiteral("Budi, kelas 3"));
  // Replacing the sample's awkward answers keeps the expected row readable; the quoting of odd
  // answers is covered by the cases above.
  full.answers = QStringList(25, QStringLiteral("0")) + QStringList(13, QStringLiteral("tidak"));
  tintaro::record::ScreeningRecord shapes = full;
  shapes.test = tintaro::record::kShapesTestKey;
  shapes.person.clear();
  // The empty third answer yields two adjacent semicolons, and the cleared person and type give
  // empty fields between commas.
  shapes.answers = {QStringLiteral("kotak+lingkaran+bintang"), QStringLiteral("kotak"), QString(), QStringLiteral("kapal")};
  shapes.verdict = QStringLiteral("careless");
  shapes.type.clear();
  const QString answers = QStringList(25, QStringLiteral("0")).join(';') + ';' +
                          QStringList(13, QStringLiteral("tidak")).join(';');
  // Rows end in CRLF, and the start time keeps its +07:00 offset; severity and end time get no
  // column.
  EXPECT_EQ(tintaro::record::historyCsv({full, shapes}),
            QStringLiteral("started,test,person,verdict,type,answers\r\n"
                           "2026-12-13T14:05:07+07:00,full,\"Budi, kelas 3\",partial,protan,%1\r\n"
                           "2026-12-13T14:05:07+07:00,shapes,,careless,,kotak+lingkaran+bintang;kotak;;kapal\r\n")
                .arg(answers));
}
