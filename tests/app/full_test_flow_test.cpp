// The full test through its real windows: typed answers and clicks on the real
// buttons, the progress caption, the switch to the path question after plate 25, and
// the verdict by either end button.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>

#include "app/logic/full_test_result_text.h"
#include "app/logic/full_test_verdict.h"
#include "plates/store/plate_store.h"
#include "tests/app/app_driver.h"
#include "tests/app/logic_printers.h"
#include "tests/support/case_name.h"

using app_test::AppDriver;
using tintaro::DeficiencyKind;
using tintaro::DeficiencySeverity;
using tintaro::DeficiencyType;
using tintaro::FullTestVerdict;

namespace {

const std::array<const char*, 25> kRightAnswers = {
    "12", "8", "6",  "29", "57", "5", "3", "15", "74", "2",  "6",  "97", "45",
    "5",  "7", "16", "73", "0",  "0", "0", "0",  "26", "42", "35", "96"};
// The twenty scored plates (numbers), in the order they come.
const std::array<int, 20> kScoredPlates = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 23, 24, 25};

bool showsPlate(AppDriver& d, int plateNumber) {
  const QImage& shown = d.window("Form2").image("soal").picture();
  return shown.cacheKey() == tintaro::PlateStore::instance().plate(plateNumber - 1).cacheKey();
}

bool visible(AppDriver& d, const char* control) { return d.window("Form2").control(control).visible(); }

}  // namespace

struct FullRunCase {
  const char* firstPlateAnswer;
  int scoredRight;  // the first this many scored plates are answered right, the rest "0"
  bool endWithYes;  // "Ya. Jalurnya terlihat!" on plate 38, else "Tidak"
  FullTestVerdict verdict;
  tintaro::DeficiencyKind kind;
};

void PrintTo(const FullRunCase& c, std::ostream* os) {
  *os << "plate 1 \"" << c.firstPlateAnswer << "\" " << c.scoredRight << " right " << (c.endWithYes ? "yes" : "no")
      << " " << testing::PrintToString(c.verdict) << " " << testing::PrintToString(c.kind);
}

class FullTestFlow : public testing::TestWithParam<FullRunCase> {};

TEST_P(FullTestFlow, RunsFromPlateOneToTheVerdict) {
  const FullRunCase& c = GetParam();
  AppDriver d;
  d.click("Form1", "TombolTarvex1");
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form2"}));

  // Number plates: the caption names the plate on screen, the box is empty.
  for (int plate = 1; plate <= 25; ++plate) {
    ASSERT_EQ(d.caption("Form2"), QStringLiteral("Tes Buta Warna - %1 of 38 plates").arg(plate));
    ASSERT_TRUE(showsPlate(d, plate)) << plate;
    ASSERT_TRUE(visible(d, "jwb") && visible(d, "TombolTarvex1") && visible(d, "Label1") && visible(d, "Label4"));
    ASSERT_FALSE(visible(d, "TombolTarvex2") || visible(d, "TombolTarvex3") || visible(d, "Label3"));
    ASSERT_EQ(d.window("Form2").textBox("jwb").text(), QString());

    const int scoredIndex = int(std::find(kScoredPlates.begin(), kScoredPlates.end(), plate) - kScoredPlates.begin());
    QString answer = QString::fromLatin1(kRightAnswers[std::size_t(plate - 1)]);
    if (plate == 1) answer = QString::fromLatin1(c.firstPlateAnswer);
    if (scoredIndex < 20 && scoredIndex >= c.scoredRight) answer = QStringLiteral("0");
    d.type("Form2", "jwb", answer);
    d.click("Form2", "TombolTarvex1");
  }

  // The path question from plate 26 on.
  EXPECT_EQ(d.caption("Form2"), QStringLiteral("Tes Buta Warna - 26 of 38 plates"));
  EXPECT_TRUE(visible(d, "TombolTarvex2") && visible(d, "TombolTarvex3") && visible(d, "Label3"));
  EXPECT_FALSE(visible(d, "jwb") || visible(d, "TombolTarvex1") || visible(d, "Label1") || visible(d, "Label4"));
  EXPECT_EQ(d.window("Form2").textBox("jwb").text(), QString());
  EXPECT_EQ(d.app().fullTest().session().correctCount(), c.scoredRight);

  // Both path answers only advance until plate 38.
  for (int plate = 26; plate <= 37; ++plate) {
    ASSERT_EQ(d.caption("Form2"), QStringLiteral("Tes Buta Warna - %1 of 38 plates").arg(plate));
    ASSERT_TRUE(showsPlate(d, plate)) << plate;
    d.click("Form2", plate % 2 ? "TombolTarvex2" : "TombolTarvex3");
  }
  ASSERT_EQ(d.caption("Form2"), QStringLiteral("Tes Buta Warna - 38 of 38 plates"));
  ASSERT_TRUE(showsPlate(d, 38));
  // Every answer is kept: the typed texts, then the path answers as clicked.
  const auto& answers = d.app().fullTest().session().answers();
  EXPECT_EQ(answers[0], QString::fromLatin1(c.firstPlateAnswer));
  for (int plate = 26; plate <= 37; ++plate)
    EXPECT_EQ(answers[std::size_t(plate - 1)], plate % 2 ? QStringLiteral("ya") : QStringLiteral("tidak")) << plate;
  EXPECT_EQ(answers[37], QString());
  EXPECT_EQ(d.app().fullTest().session().deficiencyKind(), c.kind);

  if (c.endWithYes) {
    d.click("Form2", "TombolTarvex2");
    EXPECT_EQ(d.visibleWindows(), QStringList({"Form8"}));
    EXPECT_FALSE(d.isLoaded("Form2"));
    EXPECT_EQ(d.window("Form8").label("Label1").caption(), tintaro::fullTestHeading(c.verdict));
    // The explanation stays as it was; the kind follows it as one more paragraph.
    const QString text = d.window("Form8").textBox("Text1").text();
    EXPECT_TRUE(text.startsWith(tintaro::fullTestExplanation(c.verdict) + QStringLiteral("\r\n"))) << text.toStdString();
    EXPECT_EQ(text, tintaro::fullTestResultText(c.verdict, c.kind));
    EXPECT_TRUE(d.messages.isEmpty());

    d.click("Form8", "TombolTarvex2");
    EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
    EXPECT_FALSE(d.isLoaded("Form8"));
  } else {
    d.click("Form2", "TombolTarvex3");
    ASSERT_EQ(d.messages, QStringList({tintaro::fullTestMessage(c.verdict)}));
    // The test window stays until the message is closed, then the menu comes back.
    EXPECT_EQ(d.visibleDuringMessage.front(), QStringList({"Form2"}));
    EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
    EXPECT_FALSE(d.isLoaded("Form2"));
    EXPECT_FALSE(d.isLoaded("Form8"));
  }
  EXPECT_EQ(d.endRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, FullTestFlow,
    testing::Values(
        FullRunCase{"12 ", 20, true, FullTestVerdict::Total, {DeficiencyType::Total, DeficiencySeverity::NotTold}},
        FullRunCase{"", 20, false, FullTestVerdict::Total, {DeficiencyType::Total, DeficiencySeverity::NotTold}},
        // Plates 22 to 25 answered "0": nothing tells protan from deutan, or the degree.
        FullRunCase{"12", 16, true, FullTestVerdict::Partial, {DeficiencyType::RedGreen, DeficiencySeverity::NotTold}},
        // Nothing read but plate 1 fits a monochromat.
        FullRunCase{"12", 0, false, FullTestVerdict::Partial, {DeficiencyType::Total, DeficiencySeverity::NotTold}},
        FullRunCase{"12", 17, true, FullTestVerdict::Normal, {DeficiencyType::None, DeficiencySeverity::NotTold}},
        FullRunCase{"12", 20, false, FullTestVerdict::Normal, {DeficiencyType::None, DeficiencySeverity::NotTold}}),
                         test_support::PrintedName());

TEST(FullTestFlowReopen, LeavingAndReopeningStartsAfresh) {
  AppDriver d;
  d.click("Form1", "TombolTarvex1");
  for (const char* answer : {"12", "8", "6"}) {
    d.type("Form2", "jwb", QString::fromLatin1(answer));
    d.click("Form2", "TombolTarvex1");
  }
  d.type("Form2", "jwb", QStringLiteral("29"));  // typed, not confirmed
  d.click("Form2", "TombolTarvex4");
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded("Form2"));

  d.click("Form1", "TombolTarvex1");
  EXPECT_EQ(d.caption("Form2"), QStringLiteral("Tes Buta Warna - 1 of 38 plates"));
  EXPECT_EQ(d.window("Form2").textBox("jwb").text(), QString());
  EXPECT_EQ(d.app().fullTest().session().plateIndex(), 0);
  EXPECT_EQ(d.app().fullTest().session().correctCount(), 0);
  EXPECT_TRUE(showsPlate(d, 1));
}

TEST(FullTestFlowReopen, TheCatalogueLoadsWithTheFirstPlateAndIsNeverShown) {
  AppDriver d;
  EXPECT_FALSE(d.isLoaded("Form3"));
  d.click("Form1", "TombolTarvex1");
  EXPECT_TRUE(d.isLoaded("Form3"));
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form2"}));
  d.click("Form2", "TombolTarvex4");
  EXPECT_TRUE(d.isLoaded("Form3"));  // returning to the menu keeps it
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
}

TEST(FullTestFlowKeyboard, TheAnswerBoxHoldsTheFocusAndEnterConfirms) {
  AppDriver d;
  d.click("Form1", "TombolTarvex1");
  QWidget* box = d.window("Form2").textBox("jwb").widget();
  EXPECT_EQ(box->window()->focusWidget(), box);

  d.type("Form2", "jwb", QStringLiteral("12"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(d.caption("Form2"), QStringLiteral("Tes Buta Warna - 2 of 38 plates"));
  EXPECT_TRUE(d.app().fullTest().session().firstPlateRead());
  EXPECT_EQ(d.window("Form2").textBox("jwb").text(), QString());
  EXPECT_EQ(box->window()->focusWidget(), box);  // ready for the next number
}
