#pragma once
// Which language the program speaks: Indonesian, the language its texts are
// written in, or English. The desktop's locale decides unless the command line
// names one.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tintaro {

enum class Language { Indonesian, English };

// Reads one environment variable; an unset variable reads as empty.
using EnvironmentReader = std::function<QString(const char* name)>;

// The language of the desktop's locale. The first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides (LANGUAGE may list
// several, the first counts): English for a locale that starts with "en",
// Indonesian for any other.
Language desktopLanguage(const EnvironmentReader& environment);

// The language an option value names ("id" or "en", in any case); none for
// another word.
std::optional<Language> languageNamed(const QString& word);

// The value given to --lang in `arguments` (the program's name first, "--lang
// WORD" or
// "--lang=WORD"; the last one counts); none when the option is not there. Read
// before the other options, so that --help and the errors already speak that
// language.
std::optional<QString> languageOptionValue(const QStringList& arguments);

}  // namespace tintaro
