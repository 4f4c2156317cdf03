#pragma once
// Window definitions as data: the controls of one window and their properties, as
// read from (and written back to) a small text format of this program's own design
// (described in DEFINITIONS.md beside this file).
//
// Parsing checks only the syntax; whether a kind or a property exists and whether a
// value has the right type is checked when a window is built from the definition
// (WindowBuilder, when the window loads), since user-control kinds are registered at run time. Every such
// failure is a DefinitionError naming the window, the line and the reason.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>
#include <vector>

#include "platform/forms/definition/definition_value.h"
#include "platform/forms/definition/property_bag.h"

namespace forms {

class DefinitionError : public std::runtime_error {
 public:
  DefinitionError(QString window, int line, QString reason);
  const QString& window() const { return window_; }
  int line() const { return line_; }  // 1-based; 0 when the error has no line
  const QString& reason() const { return reason_; }

 private:
  QString window_;
  int line_;
  QString reason_;
};

struct ControlDefinition {
  QString name;
  int index = -1;  // position in an indexed collection; -1 for a single control
  QString kind;    // "Label", "TextBox", ... or a registered user-control class name
  QString parent;  // a container control's name, or the window's name for top-level controls
  // Properties in the order written. Values: int / uint / qlonglong (integers), double,
  // bool, QString, gdi::Font, PictureKey, EnumWord.
  PropertyBag properties;
  int line = 0;                         // line of the control's header
  QHash<QString, int> propertyLines;    // lower-case key -> line of that property

  int lineOf(const QString& key) const { return propertyLines.value(key.toLower(), line); }
};

struct WindowDefinition {
  QString name;
  PropertyBag properties;  // Caption, Width, Height, BorderStyle, ShowInTaskbar, Icon, Font
  QHash<QString, int> propertyLines;
  std::vector<ControlDefinition> controls;  // in definition order: parents before children

  int lineOf(const QString& key) const { return propertyLines.value(key.toLower(), 1); }
};

// Reads a definition; throws DefinitionError on a syntax error (unknown line form,
// unterminated text, bad number, a header for another window, duplicate control name
// and index, a parent that is not defined above).
WindowDefinition parseWindowDefinition(const QString& windowName, const QString& text);

// The names of the controls a definition places (a collection's once per member), read
// from the control headers alone: cheap enough to check every event subscription of
// the program's start against, and silent about the faults that reading the whole
// definition reports.
QStringList definedControlNames(const QString& text);

// Writes a definition in the same format; parsing the result gives back equal data.
// Integer values of keys ending in "Color" are written in hexadecimal.
QString writeWindowDefinition(const WindowDefinition& definition);

// One value in the text form used by the format (e.g. `0x0026650C`, `"a\r\nb"`,
// `font("Tahoma", 8.25, bold)`, `picture(banner)`); an empty string for a type the
// format cannot hold.
QString formatDefinitionValue(const QString& key, const QVariant& value);

}  // namespace forms
