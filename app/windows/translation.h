#pragma once
// Puts the program's texts into one language: installs the English translation on the
// application, or removes it for Indonesian, the language the texts are written in.
// Windows loaded afterwards, message boxes, verdicts and the command line's texts
// follow; windows already loaded keep their texts.

#include "app/logic/language.h"

namespace tintaro::windows {

// False when the translation cannot be loaded (the program then speaks Indonesian).
bool useLanguage(Language language);

// Whether a translation is installed: without one every text stays as written.
bool translationInstalled();

}  // namespace tintaro::windows
