// The program's fonts: registration with Qt's font database and the logical font's
// Qt form (pixel size at 96 dots per inch, full hinting, no antialiasing).
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/gdi/font.h"
#include "platform/gdi/font_files.h"
#include "platform/gdi/rounding.h"

namespace gdi {

namespace {

// Where the distribution's font package puts the fonts; TINTARO_FONT_DIR overrides.
constexpr const char* kDefaultFontDir = "/usr/share/wine/fonts";

// Font files by face, each with alternatives in order of preference: only the first
// one present is loaded, since two files of one family would split it into two
// families by maker. "MS Sans Serif" prefers the scalable file: Qt lays out the
// bitmap file's glyphs at one fixed advance, which turns the proportional face into a
// typewriter one. A missing bold face is made by Qt from the regular one.
struct FontFace {
  const char* files[2];
};
constexpr FontFace kFontFaces[] = {
    {{"tahoma.ttf", nullptr}},
    {{"tahomabd.ttf", nullptr}},
    {{"ms_sans_serif.ttf", "sserife.fon"}},
};
// The faces the program cannot do without.
constexpr const char* kRequiredFamilies[] = {"Tahoma", "MS Sans Serif"};

constexpr int kMaxPixelSize = 1024;

}  // namespace

QString fontDirectory() {
  const QByteArray overridden = qgetenv("TINTARO_FONT_DIR");
  return overridden.isEmpty() ? QString::fromLatin1(kDefaultFontDir) : QString::fromLocal8Bit(overridden);
}

namespace {

bool loadFonts() {
  if (!QGuiApplication::instance()) return false;
  const QString dir = fontDirectory();
  // The families the loaded files bring come first: listing every family of the
  // desktop builds Qt's whole font database, which a start-up does not otherwise
  // need. Only a family they lack is looked for among the desktop's own.
  QStringList families;
  for (const FontFace& face : kFontFaces) {
    for (const char* file : face.files) {
      if (!file) continue;
      const QString path = dir + QLatin1Char('/') + QLatin1String(file);
      const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
      if (id < 0) continue;
      families += QFontDatabase::applicationFontFamilies(id);
      break;
    }
  }
  for (const char* family : kRequiredFamilies)
    if (!families.contains(QLatin1String(family)) && !QFontDatabase::families().contains(QLatin1String(family)))
      return false;
  return true;
}

}  // namespace

bool registerFonts() {
  // Loaded once per process; later calls report the first result.
  static const bool loaded = loadFonts();
  return loaded;
}

QFont Font::toQFont() const {
  QFont font(name);
  // A size in points at 96 dots per inch: 8.25 points is an 11-pixel em.
  // Absurd sizes are held to a range the glyph masks can be drawn in.
  font.setPixelSize(std::clamp(int(roundHalfEven(size * 96.0 / 72.0)), 1, kMaxPixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeout);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(false);
  return font;
}

}  // namespace gdi
