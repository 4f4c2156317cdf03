/*
 * Tests the full test's scoring without any window. AnswerKey compares the typed text exactly with
 * a plate's key, and FullTestSession is driven as the window drives it: start, then checkAnswer
 * and advance for each of the 25 number plates, then answerPath on the path plates. Plate 1 only
 * decides firstPlateRead, plates 18 to 21 never count, and the other twenty plates each add one to
 * correctCount. Every answer is kept as given until the next start clears them all.
 */
#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <string>

#include "app/logic/answer_key.h"
#include "app/logic/full_test_session.h"
#include "tests/support/case_name.h"

using tintaro::AnswerKey;
using tintaro::FullTestSession;
using tintaro::FullTestVerdict;

namespace {

// What a reader with normal colour vision types on the 25 number plates; the four
// unscored plates 18 to 21 get "0" (the "don't know" answer).
const std::array<const char*, 25> kNormalAnswers = {
    "12", "8",  "6",  "29", "57", "5", "3", "15", "74", "2",  "6",  "97", "45",
    "5",  "7",  "16", "73", "0",  "0", "0", "0",  "26", "42", "35", "96"};

// Plays the number plates with the given answers (one per plate, plate 1 first) the
// way the window does: confirm, then advance.
FullTestSession playNumberPlates(const std::array<QString, 25>& answers) {
  // After 25 confirm-and-advance rounds the session stands on plate 26, the first path plate,
  // which the callers rely on.
  FullTestSession session;
  session.start();
  for (const QString& answer : answers) {
    session.checkAnswer(answer);
    session.advance();
  }
  return session;
}

std::array<QString, 25> normalAnswers() {
  std::array<QString, 25> answers;
  // Latin-1 is enough here because every entry of kNormalAnswers is ASCII digits.
  for (std::size_t i = 0; i < answers.size(); ++i) answers[i] = QString::fromLatin1(kNormalAnswers[i]);
  return answers;
}

}  // namespace

struct TextMatchCase {
  const char* typed;
  const char* expected;
  bool matches;
};

// Prints the typed text, the key and the expected outcome, so a failing case is named by its data.
void PrintTo(const TextMatchCase& c, std::ostream* os) {
  *os << "typed \"" << c.typed << "\" key \"" << c.expected << (c.matches ? "\" matches" : "\" differs");
}

class AnswerKeyMatch : public testing::TestWithParam<TextMatchCase> {};

TEST_P(AnswerKeyMatch, ComparesTextExactly) {
  const TextMatchCase& c = GetParam();
  // Both strings go through fromUtf8 so that the full-width digits case reaches matches as real
  // non-ASCII characters.
  EXPECT_EQ(AnswerKey::matches(QString::fromUtf8(c.typed), QString::fromUtf8(c.expected)), c.matches);
}

// No trimming, no leading-zero or numeric comparison and no folding of full-width digits; an empty
// answer never matches, not even an empty key.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnswerKeyMatch,
    testing::Values(TextMatchCase{"8", "8", true}, TextMatchCase{"08", "8", false},
                    TextMatchCase{" 8", "8", false}, TextMatchCase{"8 ", "8", false},
                    TextMatchCase{"", "8", false}, TextMatchCase{"", "", false},
                    TextMatchCase{"8.0", "8", false}, TextMatchCase{"12", "12", true},
                    TextMatchCase{"１２", "12", false}, TextMatchCase{"0", "8", false}),
                         test_support::PrintedName());

TEST(AnswerKey, ZeroMatchesNoPlate) {
  // The window tells the user to type 0 when he sees no number: that must never score.
  for (std::int16_t index = 0; index < FullTestSession::kPlateCount; ++index) {
    // expectedText is optional, and indices without a key are skipped, so only plates with a key
    // are checked against "0".
    const auto expected = AnswerKey::expectedText(index);
    if (expected) {
      EXPECT_FALSE(AnswerKey::matches(QStringLiteral("0"), *expected)) << "index " << index;
    }
  }
  // The first plate's text comes from its own call, so "0" is checked against it separately.
  EXPECT_NE(AnswerKey::firstPlateText(), QStringLiteral("0"));
}

TEST(AnswerKey, IndicesOutsideThePlatesHaveNoAnswer) {
  // -1 lies below index 0, 38 is one past the last index 37 of the 38 plates, and 32767 is the
  // largest int16_t.
  for (std::int16_t index : {std::int16_t(-1), std::int16_t(38), std::int16_t(32767)})
    EXPECT_FALSE(AnswerKey::expectedText(index).has_value()) << index;
}

TEST(FullTestSession, NormalReaderScoresAllTwentyPlates) {
  const FullTestSession session = playNumberPlates(normalAnswers());
  EXPECT_TRUE(session.firstPlateRead());
  // 20 is plates 2 to 17 (16) plus plates 22 to 25 (4); plate 1 and plates 18 to 21 add nothing.
  EXPECT_EQ(session.correctCount(), 20);
  EXPECT_EQ(session.plateNumber(), 26);
}

// One plate answered with a near miss of its expected text: the count drops by one
// for a scored plate and stays at 20 for plate 1 and the unscored plates.
struct WrongPlateCase {
  int plateNumber;
  const char* typed;
  int expectedCount;
};

void PrintTo(const WrongPlateCase& c, std::ostream* os) {
  *os << "plate " << c.plateNumber << " typed \"" << c.typed << "\" count " << c.expectedCount;
}

class FullTestOneWrongPlate : public testing::TestWithParam<WrongPlateCase> {};

TEST_P(FullTestOneWrongPlate, CountsOnlyScoredPlates) {
  const WrongPlateCase& c = GetParam();
  auto answers = normalAnswers();
  // plateNumber counts from 1, so plate 2 replaces answers[1].
  answers[std::size_t(c.plateNumber - 1)] = QString::fromLatin1(c.typed);
  EXPECT_EQ(playNumberPlates(answers).correctCount(), c.expectedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, FullTestOneWrongPlate,
    testing::Values(WrongPlateCase{2, "", 19}, WrongPlateCase{2, "08", 19}, WrongPlateCase{2, " 8", 19},
                    WrongPlateCase{2, "8 ", 19}, WrongPlateCase{2, "3", 19}, WrongPlateCase{17, "0", 19},
                    WrongPlateCase{22, "6", 19}, WrongPlateCase{25, "69", 19},
                    // plates 18 to 21: any answer leaves the count alone
                    WrongPlateCase{18, "", 20}, WrongPlateCase{19, "anything", 20},
                    WrongPlateCase{20, "8", 20}, WrongPlateCase{21, "12", 20},
                    // plate 1 decides FirstPlateRead and is never counted
                    WrongPlateCase{1, "0", 20}),
                         test_support::PrintedName());

struct FirstPlateCase {
  const char* typed;
  bool read;
};

void PrintTo(const FirstPlateCase& c, std::ostream* os) {
  *os << "typed \"" << c.typed << (c.read ? "\" read" : "\" not read");
}

class FullTestFirstPlate : public testing::TestWithParam<FirstPlateCase> {};

TEST_P(FullTestFirstPlate, DecidesFirstPlateReadWhateverFollows) {
  const FirstPlateCase& c = GetParam();
  auto answers = normalAnswers();
  // Only plate 1 changes, so the count stays 20 and the verdict depends on firstPlateRead alone.
  answers[0] = QString::fromUtf8(c.typed);
  const FullTestSession session = playNumberPlates(answers);
  EXPECT_EQ(session.firstPlateRead(), c.read);
  EXPECT_EQ(session.correctCount(), 20);
  // Total comes exactly when plate 1 was not read, whatever the count, as the verdict table also
  // shows.
  EXPECT_EQ(session.verdict() == FullTestVerdict::Total, !c.read);
}

// Only the exact text "12" reads plate 1; spaces, a leading zero, "0" and the digits reversed all
// miss it.
INSTANTIATE_TEST_SUITE_P(Answers, FullTestFirstPlate,
                         testing::Values(FirstPlateCase{"12", true}, FirstPlateCase{"12 ", false},
                                         FirstPlateCase{" 12", false}, FirstPlateCase{"012", false},
                                         FirstPlateCase{"", false}, FirstPlateCase{"0", false},
                                         FirstPlateCase{"21", false}),
                         test_support::PrintedName());

TEST(FullTestSession, OnlyPlate25SwitchesToThePathQuestion) {
  FullTestSession session;
  session.start();
  for (int plate = 1; plate <= 25; ++plate) {
    const bool isLastNumberPlate = plate == 25;
    EXPECT_FALSE(session.onPathPlate()) << plate;
    // "96" is typed on every plate, and checkAnswer returns true only on plate 25; onPathPlate
    // stays false until that plate's advance.
    EXPECT_EQ(session.checkAnswer(QStringLiteral("96")), isLastNumberPlate) << plate;
    session.advance();
  }
  EXPECT_EQ(session.correctCount(), 1);  // "96" counts on plate 25, before the switch
  EXPECT_TRUE(session.onPathPlate());
}

TEST(FullTestSession, CaptionFollowsThePlateAndIndexStopsAtTheLastPlate) {
  FullTestSession session;
  session.start();
  EXPECT_EQ(session.caption(), QStringLiteral("Tes Buta Warna - 1 of 38 plates"));
  session.checkAnswer(QString());
  session.advance();
  session.checkAnswer(QString());
  session.advance();
  EXPECT_EQ(session.caption(), QStringLiteral("Tes Buta Warna - 3 of 38 plates"));
  EXPECT_EQ(session.correctCount(), 0);
  // Two advances reached plate 3; 60 more would go far past plate 38, but the index stops at 37.
  for (int i = 0; i < 60; ++i) session.advance();
  EXPECT_TRUE(session.onLastPlate());
  EXPECT_EQ(session.plateIndex(), 37);
  EXPECT_EQ(session.caption(), QStringLiteral("Tes Buta Warna - 38 of 38 plates"));
}

TEST(FullTestSession, StartGoesBackToPlateOneWithNothingCounted) {
  FullTestSession session = playNumberPlates(normalAnswers());
  // start on a finished session resets the plate index, the count and the path state.
  session.start();
  EXPECT_EQ(session.plateIndex(), 0);
  EXPECT_EQ(session.correctCount(), 0);
  EXPECT_FALSE(session.onPathPlate());
}

TEST(FullTestSession, KeepsEveryAnswerUntilTheNextStart) {
  FullTestSession session;
  session.start();
  // This path answer falls on plate 1, and answers[0] below still holds the typed " 12", so it
  // changed nothing.
  session.answerPath(true);  // a number plate takes no path answer
  session.checkAnswer(QStringLiteral(" 12"));
  session.advance();
  session.checkAnswer(QString());
  session.advance();
  EXPECT_EQ(session.answers()[0], QStringLiteral(" 12"));  // as typed, spaces and all
  EXPECT_EQ(session.answers()[1], QString());
  // Types "7" on plates 3 to 25, until the advance after plate 25 switches to the path plates.
  while (!session.onPathPlate()) {
    session.checkAnswer(QStringLiteral("7"));
    session.advance();
  }
  session.answerPath(true);
  session.advance();
  session.answerPath(false);
  EXPECT_EQ(session.answers()[24], QStringLiteral("7"));
  // Path answers are stored as the lowercase words "ya" and "tidak".
  EXPECT_EQ(session.answers()[25], QStringLiteral("ya"));
  EXPECT_EQ(session.answers()[26], QStringLiteral("tidak"));
  EXPECT_EQ(session.answers()[27], QString());  // not reached

  session.start();
  for (const QString& answer : session.answers()) EXPECT_EQ(answer, QString());
}
