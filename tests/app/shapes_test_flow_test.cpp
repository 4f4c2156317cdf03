// The shapes test through its real window: ticking boxes and choosing an object with
// mouse clicks, "Lanjut" to the verdict message and back to the menu.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <QTemporaryDir>

#include "app/logic/shape_test_session.h"
#include "plates/store/plate_store.h"
#include "app/record/record_store.h"
#include "app/record/shapes_test_record.h"
#include "tests/app/app_driver.h"
#include "tests/app/logic_printers.h"
#include "tests/support/case_name.h"

using app_test::AppDriver;
using tintaro::ShapeTestSession;
using tintaro::ShapeVerdict;

namespace {

// Boxes to tick, by number: 1 Kotak, 2 Segitiga, 3 Lingkaran, 4 Bintang.
using Ticks = std::vector<int>;
// Picture 1's normal answer needs the star too; the other names serve pictures 2 and 3.
const Ticks kPicture1Normal{1, 3, 4};
const Ticks kSquareCircle{1, 3};
const Ticks kSquareOnly{1};
const Ticks kCircleOnly{3};

bool showsShape(AppDriver& d, int index) {
  // Matching cache keys mean the window shows the very image the store gave out, so an image
  // loaded separately with equal pixels would not match.
  return d.window("Form4").image("soal").picture().cacheKey() ==
         tintaro::PlateStore::instance().shape(index).cacheKey();
}

// prefix is "Check" or "Option". All four numbered controls must be visible, and && stops looking
// them up once one is hidden.
bool boxesVisible(AppDriver& d, const char* prefix) {
  bool all = true;
  for (int n = 1; n <= 4; ++n) all = all && d.window("Form4").control(QStringLiteral("%1%2").arg(prefix).arg(n)).visible();
  return all;
}

// The record the program keeps for these ticks and that choice.
QStringList writtenAnswers(const std::array<Ticks, 3>& ticks, int option) {
  // Box numbers are one-based, so box 1 reads kShapes[0].
  static const char* const kShapes[] = {"kotak", "segitiga", "lingkaran", "bintang"};
  // Index 0 is empty, so option 0 (nothing chosen) is recorded as an empty answer; 1 to 4 map
  // straight across.
  static const char* const kObjects[] = {"", "kapal", "mobil", "balon", "anjing"};
  QStringList answers;
  for (const Ticks& picture : ticks) {
    QStringList names;
    for (int box : picture) names << QString::fromLatin1(kShapes[box - 1]);
    // Names are joined in the order they were ticked, e.g. {1, 3, 4} becomes
    // "kotak+lingkaran+bintang"; an empty Ticks gives an empty string.
    answers << names.join('+');
  }
  // Four entries in all: the three joined tick lists, then the object.
  return answers << QString::fromLatin1(kObjects[option]);
}

std::unique_ptr<tintaro::record::RecordStore> openRecord(const QString& path, tintaro::record::RecordStore::Access access) {
  // Record access writes a run as it happens; Read is used afterwards to inspect what was kept.
  return tintaro::record::RecordStore::open(*tintaro::record::parseRecordLocation(path).location, access).store;
}

bool anyTicked(AppDriver& d) {
  // Any value other than 0 counts as ticked, not just 1.
  for (int n = 1; n <= 4; ++n)
    if (d.window("Form4").checkBox(QStringLiteral("Check%1").arg(n)).value() != 0) return true;
  return false;
}

}  // namespace

struct ShapesRunCase {
  std::array<Ticks, 3> ticks;
  int option;  // 1 Kapal .. 4 Anjing; 0: none chosen
  ShapeVerdict verdict;
};

void PrintTo(const ShapesRunCase& c, std::ostream* os) {
  for (const Ticks& t : c.ticks) {
    for (int box : t) *os << box;
    *os << ' ';
  }
  *os << "option " << c.option << ' ' << testing::PrintToString(c.verdict);
}

class ShapesTestFlow : public testing::TestWithParam<ShapesRunCase> {};

TEST_P(ShapesTestFlow, RunsToTheVerdictMessage) {
  const ShapesRunCase& c = GetParam();
  AppDriver d;
  QTemporaryDir folder;
  const QString record = folder.filePath(QStringLiteral("record.sqlite"));
  // The recorder must point at the file before the test starts, or the finished run would have
  // nowhere to be kept.
  d.app().recorder().recordInto(openRecord(record, tintaro::record::RecordStore::Access::Record), QStringLiteral("Ani"));
  // TombolTarvex4 on the menu opens the shapes test.
  d.click("Form1", "TombolTarvex4");
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form4"}));

  for (int picture = 1; picture <= 3; ++picture) {
    ASSERT_EQ(d.caption("Form4"), ShapeTestSession::captionForPicture(picture));
    ASSERT_TRUE(showsShape(d, picture - 1));
    ASSERT_TRUE(boxesVisible(d, "Check"));
    // Every picture has to come up with all boxes cleared; otherwise ticks from the previous
    // picture would join the next answer.
    ASSERT_FALSE(anyTicked(d)) << "picture " << picture;
    for (int box : c.ticks[std::size_t(picture - 1)]) d.tick("Form4", QStringLiteral("Check%1").arg(box));
    // TombolTarvex1 is the button that confirms the answer and moves on ("Lanjut").
    d.click("Form4", "TombolTarvex1");
  }

  ASSERT_EQ(d.caption("Form4"), ShapeTestSession::captionForPicture(4));
  ASSERT_TRUE(showsShape(d, 3));
  EXPECT_TRUE(boxesVisible(d, "Option"));
  // On picture 4 the check boxes give way to the four option buttons.
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(d.window("Form4").control(QStringLiteral("Check%1").arg(n)).visible());
  if (c.option) d.tick("Form4", QStringLiteral("Option%1").arg(c.option));
  d.click("Form4", "TombolTarvex1");

  // Exactly one message is expected, shown while Form4 is still visible. After it closes, only the
  // menu is shown and Form4 is unloaded.
  EXPECT_EQ(d.messages, QStringList({ShapeTestSession::verdictMessage(c.verdict)}));
  EXPECT_EQ(d.visibleDuringMessage.value(0), QStringList({"Form4"}));
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded("Form4"));

  // Kept when the verdict was given, with every answer as it was given.
  const auto records = openRecord(record, tintaro::record::RecordStore::Access::Read)->readAll().records;
  // A single run yields a single record.
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].test, QStringLiteral("shapes"));
  EXPECT_EQ(records[0].person, QStringLiteral("Ani"));
  EXPECT_EQ(records[0].verdict, tintaro::record::shapeVerdictKey(c.verdict));
  EXPECT_EQ(records[0].answers, writtenAnswers(c.ticks, c.option));
  EXPECT_LE(records[0].started, records[0].ended);
}

// Worked cases: option 2 (car) adds just one colour-blind answer, which is still Normal. Option 0
// plus square-only on picture 2 makes two, giving ColourBlind. An empty answer on picture 3 is
// careless even with a later choice.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, ShapesTestFlow,
    testing::Values(
        ShapesRunCase{{kPicture1Normal, kSquareCircle, kSquareCircle}, 1, ShapeVerdict::Normal},
        // one colour-blind answer (a car instead of the ship) is still normal
        ShapesRunCase{{kPicture1Normal, kSquareCircle, kSquareCircle}, 2, ShapeVerdict::Normal},
        ShapesRunCase{{kPicture1Normal, kSquareOnly, kCircleOnly}, 1, ShapeVerdict::ColourBlind},
        // no choice on picture 4 counts as a colour-blind answer
        ShapesRunCase{{kPicture1Normal, kSquareOnly, kSquareCircle}, 0, ShapeVerdict::ColourBlind},
        // the star missing on picture 1 is careless, whatever follows
        ShapesRunCase{{kSquareCircle, kSquareCircle, kSquareCircle}, 1, ShapeVerdict::Careless},
        ShapesRunCase{{kPicture1Normal, kSquareOnly, Ticks{}}, 4, ShapeVerdict::Careless}),
                         test_support::PrintedName());

TEST(ShapesTestFlowReopen, LeavingAfterACarelessAnswerAndStartingAgainGivesACleanRun) {
  AppDriver d;
  QTemporaryDir folder;
  const QString record = folder.filePath(QStringLiteral("record.sqlite"));
  d.app().recorder().recordInto(openRecord(record, tintaro::record::RecordStore::Access::Record), QString());
  d.click("Form1", "TombolTarvex4");
  d.tick("Form4", "Check1");
  // Square only on picture 1 lacks circle and star, so this answer is careless.
  d.click("Form4", "TombolTarvex1");  // careless on picture 1
  d.tick("Form4", "Check2");         // ticked, not confirmed
  // TombolTarvex2 leaves the test mid-run, with picture 2's tick never confirmed.
  d.click("Form4", "TombolTarvex2");
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded("Form4"));

  d.click("Form1", "TombolTarvex4");
  EXPECT_EQ(d.caption("Form4"), ShapeTestSession::captionForPicture(1));
  // The new run must start on picture 1 with no ticks carried over from the run that was left.
  EXPECT_FALSE(anyTicked(d));
  EXPECT_TRUE(showsShape(d, 0));
  for (const Ticks& ticks : {kPicture1Normal, kSquareCircle, kSquareCircle}) {
    for (int box : ticks) d.tick("Form4", QStringLiteral("Check%1").arg(box));
    d.click("Form4", "TombolTarvex1");
  }
  d.tick("Form4", "Option1");
  d.click("Form4", "TombolTarvex1");
  EXPECT_EQ(d.messages, QStringList({ShapeTestSession::verdictMessage(ShapeVerdict::Normal)}));
  // The run that was left unfinished is not a test on record.
  const auto records = openRecord(record, tintaro::record::RecordStore::Access::Read)->readAll().records;
  // Only the finished run is kept, with the key "normal" for its verdict.
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].verdict, QStringLiteral("normal"));
}

