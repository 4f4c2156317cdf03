#include "app/windows/translation.h"

#include <QCoreApplication>
#include <QTranslator>

// The compiled translations are a Qt resource of this static library; it has to
// ask for them to be registered.
static void registerTranslations() { Q_INIT_RESOURCE(tintaro_app_translations); }

namespace tintaro::windows {

namespace {

QTranslator& englishTranslator() {
  static QTranslator translator;
  return translator;
}

bool englishInstalled = false;

}  // namespace

bool useLanguage(Language language) {
  QTranslator& english = englishTranslator();
  QCoreApplication::removeTranslator(&english);
  englishInstalled = false;
  if (language == Language::Indonesian) return true;
  registerTranslations();
  if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/tintaro_en.qm"))) return false;
  englishInstalled = QCoreApplication::installTranslator(&english);
  return englishInstalled;
}

bool translationInstalled() { return englishInstalled; }

}  // namespace tintaro::windows
