#pragma once
// A logical font: what a control asks for. The DC turns it into a Qt font drawn
// without antialiasing, so every text pixel has exactly the text colour.

#include <QFont>
#include <QString>

namespace gdi {

struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // points, at 96 dots per inch
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  friend bool operator==(const Font&, const Font&) = default;

  QFont toQFont() const;
};

// Registers the program's fonts ("Tahoma", "MS Sans Serif") with Qt's font database.
// Safe to call more than once; needs a QGuiApplication. Returns false when a font
// file could not be found or loaded (text then falls back to a similar sans).
bool registerFonts();

}  // namespace gdi
