/*
 * Parses a window definition and emits one QT_TRANSLATE_NOOP line for each readable text, first
 * the window's own, then each control's in definition order, each under its translation context.
 * Both the context and the text pass through cppLiteral, so every line is valid C++ for lupdate to
 * scan.
 */
#include "tools/window-texts/window_texts.h"

#include "app/windows/window_text_context.h"
#include "platform/forms/definition/definition.h"

namespace window_texts {

namespace {

QString entry(const QString& context, const QString& text) {
  return QStringLiteral("QT_TRANSLATE_NOOP(%1, %2)\n").arg(cppLiteral(context), cppLiteral(text));
}

QString textEntries(const QString& context, const forms::PropertyBag& properties) {
  QString entries;
  for (const auto& [key, value] : properties.entries()) {
    // isReadableText decides which property entries count; all others add nothing.
    if (!tintaro::windows::isReadableText(key, value)) continue;
    entries += entry(context, value.toString());
  }
  return entries;
}

}  // namespace

QString cppLiteral(const QString& text) {
  QString literal = QStringLiteral("\"");
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '"':
        literal += QLatin1String("\\\"");
        break;
      case '\\':
        literal += QLatin1String("\\\\");
        break;
      case '\r':
        literal += QLatin1String("\\r");
        break;
      case '\n':
        literal += QLatin1String("\\n");
        break;
      case '\t':
        literal += QLatin1String("\\t");
        break;
      default:
        // Every other character, including non-ASCII ones, is kept as it is; the text a"b becomes
        // "a\"b".
        literal += c;
    }
  }
  return literal + QLatin1Char('"');
}

QString translationEntries(const QString& windowName, const QString& definitionText) {
  // A parse error is not caught here and reaches the caller.
  const forms::WindowDefinition definition = forms::parseWindowDefinition(windowName, definitionText);
  QString entries = textEntries(tintaro::windows::windowTextContext(definition.name), definition.properties);
  for (const forms::ControlDefinition& control : definition.controls)
    entries += textEntries(tintaro::windows::controlTextContext(definition.name, control), control.properties);
  return entries;
}

}  // namespace window_texts
