/*
 * Picks the program's language from locale environment variables or from a --lang command-line
 * option; each lookup yields at most one choice and never fails.
 */
#include "app/logic/language.h"

namespace tintaro {

Language desktopLanguage(const EnvironmentReader& environment) {
  // The first non-empty variable decides and later ones are never read, so LANGUAGE=de with
  // LANG=en_US gives Indonesian, and "en_GB:id" counts as English.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = environment(name);
    if (value.isEmpty()) continue;
    const QString first = value.section(QLatin1Char(':'), 0, 0);
    return first.startsWith(QLatin1String("en"), Qt::CaseInsensitive) ? Language::English : Language::Indonesian;
  }
  return Language::Indonesian;
}

std::optional<Language> languageNamed(const QString& word) {
  if (word.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0) return Language::Indonesian;
  if (word.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return Language::English;
  return std::nullopt;
}

std::optional<QString> languageOptionValue(const QStringList& arguments) {
  static const QString option = QStringLiteral("--lang");
  std::optional<QString> value;
  // Starts at 1 to skip the program name. A bare --lang in last place is ignored, "--lang=" gives
  // an empty value, and each later occurrence overwrites an earlier one.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == option && i + 1 < arguments.size())
      value = arguments[++i];
    else if (argument.startsWith(option + QLatin1Char('=')))
      value = argument.mid(option.size() + 1);
  }
  return value;
}

}  // namespace tintaro
