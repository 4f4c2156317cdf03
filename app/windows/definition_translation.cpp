#include "app/windows/definition_translation.h"

#include <QCoreApplication>

#include "app/windows/translation.h"
#include "app/windows/window_text_context.h"
#include "platform/forms/definition/definition.h"

namespace tintaro::windows {

namespace {

// Translates the readable texts of `properties` in `context`; true when one
// changed.
bool translateTexts(const QString& context, forms::PropertyBag& properties) {
  bool changed = false;
  const forms::PropertyBag written = properties;  // set() below changes the entries in place
  for (const auto& [key, value] : written.entries()) {
    if (!isReadableText(key, value)) continue;
    const QString source = value.toString();
    const QString translated = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    if (translated == source) continue;
    properties.set(key, translated);
    changed = true;
  }
  return changed;
}

}  // namespace

QString translatedDefinition(const QString& windowName, const QString& definitionText) {
  // Without a translation nothing would change: the text is not even read.
  if (definitionText.isEmpty() || !translationInstalled()) return definitionText;
  forms::WindowDefinition definition;
  try {
    definition = forms::parseWindowDefinition(windowName, definitionText);
  } catch (const forms::DefinitionError&) {
    return definitionText;  // loading the window reports the fault with its line
  }
  bool changed = translateTexts(windowTextContext(definition.name), definition.properties);
  for (forms::ControlDefinition& control : definition.controls)
    changed |= translateTexts(controlTextContext(definition.name, control), control.properties);
  return changed ? forms::writeWindowDefinition(definition) : definitionText;
}

}  // namespace tintaro::windows
