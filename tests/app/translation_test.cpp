// The windows in the language the program speaks: Indonesian definitions pass through
// untouched, English ones show the translation in every text a person reads.

#include "app/windows/translation.h"

#include <gtest/gtest.h>

#include <QFile>

#include "app/logic/full_test_verdict.h"
#include "app/logic/language.h"
#include "app/logic/short_test_viewer.h"
#include "app/windows/definition_translation.h"
#include "tests/app/app_driver.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"

using app_test::AppDriver;
using tintaro::Language;

namespace {

// Reads a window's definition from the Qt resources; a missing one gives an empty string, which
// the callers assert against.
QString definitionResource(const QString& window) {
  QFile file(QStringLiteral(":/windows/%1.window").arg(window));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The named control is taken as a TombolTarvex and dereferenced, so it must be one.
QString buttonCaption(AppDriver& d, const char* window, const char* button) {
  return d.window(QString::fromLatin1(window))
      .userControl(QString::fromLatin1(button))
      .as<tombol_tarvex::TombolTarvex>()
      ->caption();
}

class English : public testing::Test {
 protected:
  // The language is switched before the test body, so a driver built in it shows English; TearDown
  // returns to Indonesian for the tests that follow.
  void SetUp() override { ASSERT_TRUE(tintaro::windows::useLanguage(Language::English)); }
  void TearDown() override { tintaro::windows::useLanguage(Language::Indonesian); }
};

}  // namespace

TEST(Indonesian, EveryDefinitionComesBackUnchangedToTheLetter) {
  AppDriver d;  // registers the definitions
  // Form1 to Form8 must all exist as resources, and in Indonesian translatedDefinition must give
  // each back exactly.
  for (int form = 1; form <= 8; ++form) {
    const QString name = QStringLiteral("Form%1").arg(form);
    const QString text = definitionResource(name);
    ASSERT_FALSE(text.isEmpty()) << name.toStdString();
    EXPECT_EQ(tintaro::windows::translatedDefinition(name, text), text) << name.toStdString();
  }
}

TEST_F(English, WindowsShowTheTranslatedTextsOnly) {
  AppDriver d;
  EXPECT_EQ(d.window(QStringLiteral("Form2")).label(QStringLiteral("Label1")).caption(),
            QStringLiteral("Enter the number you see"));
  // The window's own caption, with its counter at plate 1 of 38, translated as well.
  EXPECT_EQ(d.caption(QStringLiteral("Form2")), QStringLiteral("Color Blindness Test - 1 of 38 plates"));
  // The same word, two meanings: the menu's ends the program, the others go back.
  EXPECT_EQ(buttonCaption(d, "Form1", "TombolTarvex2"), QStringLiteral("Exit"));
  EXPECT_EQ(buttonCaption(d, "Form2", "TombolTarvex4"), QStringLiteral("Close"));
}

// No driver is needed: the heading and the step's explanations follow the current language.
TEST_F(English, VerdictsAndTheShortTestSpeakEnglishWithIndonesianBelow) {
  EXPECT_EQ(tintaro::fullTestHeading(tintaro::FullTestVerdict::Normal), QStringLiteral("Your Color Vision Is Normal"));
  const tintaro::ShortTestStep* first = tintaro::ShortTestViewer::step(tintaro::ShortTestViewer::kFirstStep);
  // In English the spoken explanation is English and the other is Indonesian; the Indonesian test
  // checks the reverse.
  EXPECT_EQ(first->spokenExplanation(), first->english);
  EXPECT_EQ(first->otherExplanation(), first->indonesian);
}

// Runs without a fixture and so depends on Indonesian being current, which every English fixture's
// TearDown restores.
TEST(Indonesian, TheShortTestShowsEnglishBelow) {
  const tintaro::ShortTestStep* first = tintaro::ShortTestViewer::step(tintaro::ShortTestViewer::kFirstStep);
  EXPECT_EQ(first->spokenExplanation(), first->indonesian);
  EXPECT_EQ(first->otherExplanation(), first->english);
}

TEST_F(English, AFaultyDefinitionComesBackUntouchedForTheLoadToReport) {
  // The label's parent "Nowhere" is declared nowhere, so the definition cannot load; it comes back
  // unchanged, so that the load itself reports the error.
  const QString faulty = QStringLiteral("window Form2\nLabel1 is Label in Nowhere\n  Caption: \"Cek\"\n");
  EXPECT_EQ(tintaro::windows::translatedDefinition(QStringLiteral("Form2"), faulty), faulty);
}
