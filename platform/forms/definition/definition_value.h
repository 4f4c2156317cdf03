#pragma once
// The values a window definition holds beyond Qt's own types: a picture by its key
// and an enumeration by its word. Property values are checked against them too.

#include <QString>

namespace forms {

// A picture named in a definition by its key; the program's pictures resolve the key
// through the provider the program registers (PictureStore::setProvider).
struct PictureKey {
  QString key;
  friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

// An enumeration value written as a bare word (e.g. `Alignment: center`); the control
// kind that owns the property says which words it takes.
struct EnumWord {
  QString word;
  friend bool operator==(const EnumWord&, const EnumWord&) = default;
};

}  // namespace forms
