/*
 * Tests the full test's verdict and the texts shown for it. decideFullTestVerdict gives Total
 * whenever plate 1 was missed, whatever the count; with plate 1 read, 17 or more correct plates
 * give Normal and 16 or fewer give Partial. For each verdict the heading, the message and the
 * explanation's paragraphs (split on CR LF) are compared with fixed texts.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "app/logic/full_test_verdict.h"
#include "tests/app/logic_printers.h"
#include "tests/support/case_name.h"

using tintaro::FullTestVerdict;

struct VerdictCase {
  bool firstPlateRead;
  int correctCount;
  FullTestVerdict verdict;
};

// Prints whether plate 1 was read, the count and the verdict, so each table row gets a readable
// name.
void PrintTo(const VerdictCase& c, std::ostream* os) {
  *os << (c.firstPlateRead ? "plate 1 read " : "plate 1 missed ") << c.correctCount << " right "
      << testing::PrintToString(c.verdict);
}

class FullTestVerdictTable : public testing::TestWithParam<VerdictCase> {};

TEST_P(FullTestVerdictTable, DecidesInOrder) {
  const VerdictCase& c = GetParam();
  // The count is narrowed to int16_t, the type decideFullTestVerdict takes.
  EXPECT_EQ(tintaro::decideFullTestVerdict(c.firstPlateRead, std::int16_t(c.correctCount)), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FullTestVerdictTable,
    testing::Values(VerdictCase{false, 20, FullTestVerdict::Total}, VerdictCase{false, 0, FullTestVerdict::Total},
                    VerdictCase{false, 17, FullTestVerdict::Total}, VerdictCase{true, 0, FullTestVerdict::Partial},
                    VerdictCase{true, 16, FullTestVerdict::Partial}, VerdictCase{true, 17, FullTestVerdict::Normal},
                    VerdictCase{true, 20, FullTestVerdict::Normal}),
                         test_support::PrintedName());

// The heading of the result window and the message differ only in exclamation marks;
// the explanation has a fixed number of paragraphs joined by CR LF.
struct PresentationCase {
  FullTestVerdict verdict;
  const char* heading;
  const char* message;
  int paragraphs;
  const char* firstWords;
  const char* lastWords;
};

// The verdict alone names a case, printed through the printers in logic_printers.h.
void PrintTo(const PresentationCase& c, std::ostream* os) { *os << testing::PrintToString(c.verdict); }

class FullTestPresentation : public testing::TestWithParam<PresentationCase> {};

TEST_P(FullTestPresentation, Texts) {
  const PresentationCase& c = GetParam();
  EXPECT_EQ(tintaro::fullTestHeading(c.verdict), QString::fromUtf8(c.heading));
  EXPECT_EQ(tintaro::fullTestMessage(c.verdict), QString::fromUtf8(c.message));

  const QString explanation = tintaro::fullTestExplanation(c.verdict);
  // An empty paragraph from a doubled or trailing CR LF, or a bare CR or LF inside a paragraph,
  // fails the checks below.
  const QStringList paragraphs = explanation.split(QStringLiteral("\r\n"));
  EXPECT_EQ(paragraphs.size(), c.paragraphs);
  for (const QString& paragraph : paragraphs) {
    EXPECT_FALSE(paragraph.isEmpty());
    EXPECT_FALSE(paragraph.contains(QLatin1Char('\r')) || paragraph.contains(QLatin1Char('\n')));
  }
  // Only the start of the first paragraph and the end of the last are fixed here; the middle
  // Partial paragraphs are checked below.
  EXPECT_TRUE(paragraphs.front().startsWith(QString::fromUtf8(c.firstWords))) << paragraphs.front().toStdString();
  EXPECT_TRUE(paragraphs.back().endsWith(QString::fromUtf8(c.lastWords))) << paragraphs.back().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, FullTestPresentation,
    testing::Values(
        PresentationCase{FullTestVerdict::Total, "Anda Buta Warna Total", "Anda Buta Warna Total!", 2,
                         "Buta warna total merupakan", "tidak ditemukan."},
        PresentationCase{FullTestVerdict::Partial, "Anda Buta Warna Parsial", "Anda Buta Warna Parsial", 5,
                         "Pada seseorang dengan buta warna parsial", "dalam kehidupan sehari-hari."},
        PresentationCase{FullTestVerdict::Normal, "Anda Normal", "Anda Normal!", 1,
                         "Penglihatan anda terhadap warna-warna", "anda tidak buta warna."}),
                         test_support::PrintedName());

TEST(FullTestPresentation, PartialParagraphsKeepTheirOrder) {
  const QStringList paragraphs = tintaro::fullTestExplanation(FullTestVerdict::Partial).split(QStringLiteral("\r\n"));
  ASSERT_EQ(paragraphs.size(), 5);
  // Paragraph 0 is already checked by the table above; these fix the order of the other four.
  EXPECT_TRUE(paragraphs[1].startsWith(QStringLiteral("Ada tiga klasifikasi")));
  EXPECT_TRUE(paragraphs[2].startsWith(QStringLiteral("Lalu ada juga")));
  EXPECT_TRUE(paragraphs[3].startsWith(QStringLiteral("Buta warna parsial barudapat")));
  EXPECT_TRUE(paragraphs[4].startsWith(QStringLiteral("Dan biasanya")));
}
