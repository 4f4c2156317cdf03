#pragma once
// The texts a person reads in a window definition (the window's and its controls'
// Caption and Text), written as C++ translation entries for lupdate. Each entry's
// context names the window and the control ("Form2.Label1"; the window's own caption
// has the window's name alone), which is the context the program translates them in.

#include <QString>

namespace window_texts {

// The entries of one definition, one line each; empty texts are left out. Throws
// forms::DefinitionError when the definition does not parse.
QString translationEntries(const QString& windowName, const QString& definitionText);

// `text` as a C++ string literal (quotes, backslashes and control characters escaped).
QString cppLiteral(const QString& text);

}  // namespace window_texts
