// The language the program speaks: the desktop's locale, and the --lang option.

#include "app/logic/language.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>

#include "tests/support/case_name.h"

using tintaro::Language;

namespace {

// One desktop-locale case: the locale variables that are set, keyed by name, and the language
// desktopLanguage must pick from them; a name missing from the map counts as unset.
struct LocaleCase {
  const char* name;
  std::map<std::string, const char*> variables;
  Language expected;
};

// Prints only the case's name, so a failed parameterised expectation names the row instead of
// dumping the map's bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

// The rows rank LANGUAGE over LC_ALL over LC_MESSAGES over LANG, take only the first entry of a
// colon list such as "en_AU:id", and pass over an empty LANGUAGE to the next variable; with
// nothing set or a locale like de_DE, C or fr_BE the expectation is Indonesian.
const LocaleCase kLocaleCases[] = {
    {"nothing set", {}, Language::Indonesian},
    {"LANG English", {{"LANG", "en_US.UTF-8"}}, Language::English},
    {"LANG Indonesian", {{"LANG", "id_ID.UTF-8"}}, Language::Indonesian},
    {"LANG German", {{"LANG", "de_DE.UTF-8"}}, Language::Indonesian},
    {"LANG C", {{"LANG", "C.UTF-8"}}, Language::Indonesian},
    {"LC MESSAGES over LANG", {{"LANG", "id_ID.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::English},
    {"LC ALL over LC MESSAGES", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "id_ID"}}, Language::Indonesian},
    {"LANGUAGE over LC ALL", {{"LC_ALL", "id_ID"}, {"LANGUAGE", "en"}}, Language::English},
    {"LANGUAGE list its first counts", {{"LANGUAGE", "en_AU:id"}, {"LANG", "id_ID"}}, Language::English},
    {"LANGUAGE list Indonesian first", {{"LANGUAGE", "id:en"}, {"LANG", "en_US"}}, Language::Indonesian},
    {"empty LANGUAGE is skipped", {{"LANGUAGE", ""}, {"LANG", "en_US"}}, Language::English},
    {"word that only contains en", {{"LANG", "fr_BE"}}, Language::Indonesian},
};

class DesktopLanguage : public testing::TestWithParam<LocaleCase> {};

TEST_P(DesktopLanguage, FollowsTheFirstSetLocaleVariable) {
  const LocaleCase& c = GetParam();
  // desktopLanguage reads variables only through the callback it receives, so each lookup answers
  // from the case's map and returns a null QString for a name the case does not set.
  const Language language = tintaro::desktopLanguage([&c](const char* name) {
    const auto it = c.variables.find(name);
    return it == c.variables.end() ? QString() : QString::fromUtf8(it->second);
  });
  EXPECT_EQ(language, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, DesktopLanguage, testing::ValuesIn(kLocaleCases), test_support::PrintedName());

// Only the codes id and en are accepted, in any letter case; a whole word such as "english" and an
// empty QString both give no language.
TEST(LanguageNamed, TakesIdAndEnInAnyCaseOnly) {
  EXPECT_EQ(tintaro::languageNamed(QStringLiteral("id")), Language::Indonesian);
  EXPECT_EQ(tintaro::languageNamed(QStringLiteral("EN")), Language::English);
  EXPECT_EQ(tintaro::languageNamed(QStringLiteral("english")), std::nullopt);
  EXPECT_EQ(tintaro::languageNamed(QString()), std::nullopt);
}

// The arguments include the program name first, as main receives them; expected is the raw --lang
// value, or nullopt when none is given.
struct OptionCase {
  const char* name;
  QStringList arguments;
  std::optional<QString> expected;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class LanguageOption : public testing::TestWithParam<OptionCase> {};

TEST_P(LanguageOption, IsFoundBeforeTheOtherOptionsAreRead) {
  EXPECT_EQ(tintaro::languageOptionValue(GetParam().arguments), GetParam().expected);
}

// The rows accept both "--lang en" and "--lang=id", let a later --lang win over an earlier one,
// give nothing for a trailing --lang with no value, and never read the first argument as an option
// even when it looks like one.
const OptionCase kOptionCases[] = {
    {"absent", {"tintaro", "--screenshot", "Form1", "a.png"}, std::nullopt},
    {"separate value", {"tintaro", "--lang", "en", "--screenshot", "Form1", "a.png"}, QStringLiteral("en")},
    {"joined value", {"tintaro", "--lang=id"}, QStringLiteral("id")},
    {"the last one counts", {"tintaro", "--lang", "en", "--lang=id"}, QStringLiteral("id")},
    {"no value at the end", {"tintaro", "--lang"}, std::nullopt},
    {"program name is not an option", {"--lang=en"}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, LanguageOption, testing::ValuesIn(kOptionCases), test_support::PrintedName());

}  // namespace
