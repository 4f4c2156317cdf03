#pragma once
// Which properties of a window definition a person reads, and the translation
// context each text is looked up in: the window's name for its own caption,
// "window.control" for a control's (with the index of a collection's member,
// "Form3.gambar(2)"). The program translates in these contexts and
// tools/window-texts lists the texts in them.

#include <QString>
#include <QVariant>

#include "platform/forms/definition/definition.h"

namespace tintaro::windows {

inline bool isReadableText(const QString& key, const QVariant& value) {
  const bool textKey = key.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 ||
                       key.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0;
  return textKey && value.typeId() == QMetaType::QString && !value.toString().isEmpty();
}

inline QString windowTextContext(const QString& windowName) { return windowName; }

inline QString controlTextContext(const QString& windowName, const forms::ControlDefinition& control) {
  const QString name = control.index < 0 ? control.name : QStringLiteral("%1(%2)").arg(control.name).arg(control.index);
  return windowName + QLatin1Char('.') + name;
}

}  // namespace tintaro::windows
