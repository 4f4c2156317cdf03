// The kind of deficiency suggested from a full run's answers: the simulated
// viewers' own answers, noisy and mixed answer sets, and the verdict's bounds.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_session.h"
#include "tests/app/logic_printers.h"
#include "tests/support/case_name.h"

using tintaro::DeficiencyKind;
using tintaro::DeficiencySeverity;
using tintaro::DeficiencyType;
using tintaro::Viewer;

namespace {

using Answers = std::array<QString, 38>;

// A viewer's answers as the plates are drawn for him, typed as the window asks:
// "0" on a number plate where he sees no number.
Answers answersOf(Viewer viewer) {
  Answers answers;
  for (int plate = 1; plate <= 38; ++plate) {
    QString answer = tintaro::expectedAnswer(plate, viewer);
    if (plate <= 25 && answer.isEmpty()) answer = QStringLiteral("0");
    answers[std::size_t(plate - 1)] = answer;
  }
  return answers;
}

struct KindCase {
  const char* name;
  Viewer base;
  std::vector<std::pair<int, const char*>> changes;  // plate number, answer given instead
  DeficiencyKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

constexpr DeficiencyKind kNone{DeficiencyType::None, DeficiencySeverity::NotTold};
constexpr DeficiencyKind kTotal{DeficiencyType::Total, DeficiencySeverity::NotTold};
constexpr DeficiencyKind kProtanStrong{DeficiencyType::Protan, DeficiencySeverity::Strong};
constexpr DeficiencyKind kDeutanStrong{DeficiencyType::Deutan, DeficiencySeverity::Strong};

// The vanishing plates 3 to 7 left unread, as a mild deficiency may.
const std::vector<std::pair<int, const char*>> kFiveVanishingMissed = {{3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}};

std::vector<std::pair<int, const char*>> with(std::vector<std::pair<int, const char*>> base,
                                              std::vector<std::pair<int, const char*>> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

class SuggestedKind : public testing::TestWithParam<KindCase> {};

TEST_P(SuggestedKind, FollowsThePlatesAndTheVerdict) {
  const KindCase& c = GetParam();
  Answers answers = answersOf(c.base);
  for (const auto& [plate, answer] : c.changes) answers[std::size_t(plate - 1)] = QString::fromUtf8(answer);
  EXPECT_EQ(tintaro::suggestDeficiencyKind(answers), c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    AnswerSets, SuggestedKind,
    testing::Values(
        // The four viewers the plates are drawn for.
        KindCase{"normal viewer", Viewer::Normal, {}, kNone},
        KindCase{"protan viewer", Viewer::Protan, {}, kProtanStrong},
        KindCase{"deutan viewer", Viewer::Deutan, {}, kDeutanStrong},
        KindCase{"monochromat", Viewer::Monochromat, {}, kTotal},
        // Noise on top of a dichromat's answers.
        KindCase{"protan reading both digits of plate 22 and a vanishing 3",
                 Viewer::Protan, {{22, "26"}, {7, "3"}}, kProtanStrong},
        KindCase{"protan typing spaces and leaving boxes empty",
                 Viewer::Protan, {{22, " 6"}, {23, "2 "}, {3, ""}, {4, " 0 "}}, kProtanStrong},
        KindCase{"deutan who misses the hidden digits too",
                 Viewer::Deutan, {{18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}}, kDeutanStrong},
        KindCase{"deutan with one protan digit", Viewer::Deutan, {{25, "6"}}, kDeutanStrong},
        // Mixed classification answers do not name a type.
        KindCase{"two protan and two deutan digits", Viewer::Protan, {{24, "3"}, {25, "9"}},
                 {DeficiencyType::RedGreen, DeficiencySeverity::Strong}},
        KindCase{"two protan digits and one deutan digit", Viewer::Protan, {{24, "3"}, {25, "96"}},
                 {DeficiencyType::RedGreen, DeficiencySeverity::Strong}},
        // Mild: both digits read on most classification plates, the rest mostly normal.
        KindCase{"normal but five vanishing plates missed", Viewer::Normal, kFiveVanishingMissed,
                 {DeficiencyType::RedGreen, DeficiencySeverity::Mild}},
        KindCase{"mild protan", Viewer::Normal, with(kFiveVanishingMissed, {{22, "6"}, {23, "2"}}),
                 {DeficiencyType::Protan, DeficiencySeverity::Mild}},
        KindCase{"mild deutan", Viewer::Normal, with(kFiveVanishingMissed, {{24, "3"}, {25, "9"}}),
                 {DeficiencyType::Deutan, DeficiencySeverity::Mild}},
        // Evidence that disagrees leaves the degree untold.
        KindCase{"protan digits on plates 22 to 25 and normal elsewhere", Viewer::Normal,
                 {{22, "6"}, {23, "2"}, {24, "5"}, {25, "6"}}, {DeficiencyType::Protan, DeficiencySeverity::NotTold}},
        KindCase{"every answer a wrong number", Viewer::Normal,
                 {{2, "99"},  {3, "99"},  {4, "99"},  {5, "99"},  {6, "99"},  {7, "99"},  {8, "99"},
                  {9, "99"},  {10, "99"}, {11, "99"}, {12, "99"}, {13, "99"}, {14, "99"}, {15, "99"},
                  {16, "99"}, {17, "99"}, {22, "99"}, {23, "99"}, {24, "99"}, {25, "99"}},
                 {DeficiencyType::RedGreen, DeficiencySeverity::NotTold}},
        // Reading the vanishing plates rules out a monochromat, however many "0" elsewhere.
        KindCase{"normal who types 0 where dichromats read", Viewer::Normal,
                 {{2, "0"}, {14, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {25, "0"}},
                 {DeficiencyType::RedGreen, DeficiencySeverity::NotTold}},
        // The verdict's bounds: the kind never contradicts it.
        KindCase{"three protan digits still make 17 right: normal", Viewer::Normal,
                 {{22, "6"}, {23, "2"}, {24, "5"}}, kNone},
        KindCase{"protan with plate 1 unread: total", Viewer::Protan, {{1, "0"}}, kTotal},
        KindCase{"normal with a space after plate 1's 12: total", Viewer::Normal, {{1, "12 "}}, kTotal},
        KindCase{"monochromat who follows plate 35's path", Viewer::Monochromat, {{35, "ya"}}, kTotal}),
    test_support::PrintedName());

TEST(SuggestedKind, NothingAnsweredIsTotal) { EXPECT_EQ(tintaro::suggestDeficiencyKind(Answers{}), kTotal); }

TEST(SuggestedKind, TheSessionSuggestsFromItsOwnAnswers) {
  const Answers protan = answersOf(Viewer::Protan);
  tintaro::FullTestSession session;
  session.start();
  for (int plate = 1; plate <= 38; ++plate) {
    if (plate <= 25) session.checkAnswer(protan[std::size_t(plate - 1)]);
    else session.answerPath(protan[std::size_t(plate - 1)] == QStringLiteral("ya"));
    session.advance();
  }
  EXPECT_EQ(session.answers(), protan);
  EXPECT_EQ(session.deficiencyKind(), kProtanStrong);
}

// On the classification plates each dichromat keeps one digit of the normal
// number: protans the right one, deutans the left one.
TEST(ExpectedAnswer, ClassificationPlatesSplitTheNumber) {
  for (int plate = 22; plate <= 25; ++plate) {
    const QString normal = tintaro::expectedAnswer(plate, Viewer::Normal);
    ASSERT_EQ(normal.size(), 2) << plate;
    EXPECT_EQ(tintaro::expectedAnswer(plate, Viewer::Protan), normal.right(1)) << plate;
    EXPECT_EQ(tintaro::expectedAnswer(plate, Viewer::Deutan), normal.left(1)) << plate;
    EXPECT_EQ(tintaro::expectedAnswer(plate, Viewer::Monochromat), QString()) << plate;
  }
  EXPECT_EQ(tintaro::expectedAnswer(0, Viewer::Normal), QString());
  EXPECT_EQ(tintaro::expectedAnswer(39, Viewer::Normal), QString());
}

TEST(DeficiencyTexts, KeysAndParagraphsDifferByKind) {
  const std::array<std::pair<DeficiencyType, const char*>, 5> keys = {{{DeficiencyType::None, "none"},
                                                                       {DeficiencyType::Protan, "protan"},
                                                                       {DeficiencyType::Deutan, "deutan"},
                                                                       {DeficiencyType::RedGreen, "red-green"},
                                                                       {DeficiencyType::Total, "total"}}};
  QStringList paragraphs, rules;
  for (const auto& [type, key] : keys) {
    EXPECT_EQ(tintaro::deficiencyTypeKey(type), QString::fromLatin1(key));
    for (DeficiencySeverity severity :
         {DeficiencySeverity::NotTold, DeficiencySeverity::Mild, DeficiencySeverity::Strong}) {
      const DeficiencyKind kind{type, severity};
      const QString paragraph = tintaro::deficiencyParagraph(kind);
      const QString rule = tintaro::deficiencyRuleSentence(kind);
      // One paragraph and one sentence: no line break would split them in the result text.
      EXPECT_FALSE(paragraph.isEmpty() || paragraph.contains(QLatin1Char('\n')) || paragraph.contains(QLatin1Char('\r')));
      EXPECT_TRUE(rule.endsWith(QLatin1Char('.')) && rule.count(QStringLiteral(". ")) == 0) << rule.toStdString();
      const bool degreeTold = type != DeficiencyType::None && type != DeficiencyType::Total;
      if (degreeTold || severity == DeficiencySeverity::NotTold) {
        EXPECT_FALSE(paragraphs.contains(paragraph)) << paragraph.toStdString();
        EXPECT_FALSE(rules.contains(rule)) << rule.toStdString();
        paragraphs << paragraph;
        rules << rule;
      }
    }
  }
}

}  // namespace
