#pragma once
// Window definitions in the language the program speaks: the texts a person reads
// (captions and texts) pass through the installed translator, everything else stays
// as written. Without a translation the definition text comes back untouched.

#include <QString>

namespace tintaro::windows {

QString translatedDefinition(const QString& windowName, const QString& definitionText);

}  // namespace tintaro::windows
