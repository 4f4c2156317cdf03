#include "platform/forms/controls/qt_look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace forms {

QColor toQColor(gdi::OleColor color) {
  const gdi::ColorRef c = gdi::resolveColour(color, gdi::Untranslatable::Black);
  return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
}

namespace {

// True when Qt has the family. An installed family is found by name in Qt's list;
// only a name that is not installed is worth asking the desktop's font matching
// about (an alias such as "Sans Serif"), which costs as much as loading a face.
bool hasFamily(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family);
}

bool hasBoldFace(const QString& family) {
  const QStringList styles = QFontDatabase::styles(family);
  return std::any_of(styles.begin(), styles.end(),
                     [&](const QString& style) { return QFontDatabase::bold(family, style); });
}

// True when Qt can draw the face at `points`: it has glyphs Qt can render (a face of
// embedded bitmaps only may have none, and Qt then quietly draws another font), and
// it is scalable or has a strike within one point of the size.
bool usable(const QFont& font, const QString& style, double points) {
  const QString family = font.family();
  if (!hasFamily(family)) return true;  // Qt substitutes on its own
  // Qt slants a face that has no italic, but it does not embolden every face that has
  // no bold: bold text asks for a family that really has a bold face. Checked first,
  // as it needs only the font list, where the glyph check below loads the face.
  if (font.bold() && !hasBoldFace(family)) return false;
  if (!QRawFont::fromFont(font).supportsCharacter(QChar(u'A'))) return false;
  if (QFontDatabase::isSmoothlyScalable(family, style)) return true;
  for (int size : QFontDatabase::pointSizes(family, style))
    if (std::abs(size - points) <= 1.0) return true;
  return false;
}

// A scalable sans of similar look. The program's own "Tahoma" bold face is barely
// heavier than its regular one, so bold text prefers a family whose bold reads as bold.
QString scalableSubstitute(bool bold) {
  static const char* const kRegular[] = {"Tahoma", "Liberation Sans", "DejaVu Sans"};
  static const char* const kBold[] = {"DejaVu Sans", "Liberation Sans", "Tahoma"};
  for (const char* face : bold ? kBold : kRegular)
    if (hasFamily(QString::fromLatin1(face))) return QString::fromLatin1(face);
  return QStringLiteral("Sans Serif");
}

QFont resolveControlFont(const gdi::Font& font) {
  QFont f(font.name);
  // Windows are laid out at 15 twips per pixel, that is 96 dots per inch, so the text
  // is sized at 96 dots per inch too, whatever the screen says.
  f.setPixelSize(std::max(1, int(std::lround(font.size * 96.0 / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  const QString style = font.bold ? (font.italic ? QStringLiteral("Bold Italic") : QStringLiteral("Bold"))
                                  : (font.italic ? QStringLiteral("Italic") : QStringLiteral("Regular"));
  if (!usable(f, style, font.size)) f.setFamily(scalableSubstitute(font.bold));
  return f;
}

// Checking whether a face is usable loads it through the desktop's font matching,
// which costs far more than a window's worth of labels should; a window uses a
// handful of fonts, so each is resolved once, until fonts are added or removed.
struct Resolved {
  gdi::Font font;
  QFont qfont;
  bool standIn;
};

const Resolved& resolved(const gdi::Font& font) {
  static std::vector<Resolved> resolved;
  static const bool watching = [] {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { resolved.clear(); });
    return true;
  }();
  (void)watching;
  for (const Resolved& r : resolved)
    if (r.font == font) return r;
  const QFont qfont = resolveControlFont(font);
  // Qt matches a face that is not installed with another; the program's own choice
  // for a face it cannot draw at that size is part of the window's design.
  const bool standIn = !hasFamily(font.name);
  resolved.push_back({font, qfont, standIn});
  return resolved.back();
}

}  // namespace

QFont toControlFont(const gdi::Font& font) { return resolved(font).qfont; }

bool isStandInFont(const gdi::Font& font) { return resolved(font).standIn; }

void setColours(QWidget& widget, gdi::OleColor fore, gdi::OleColor back, QPalette::ColorRole backRole) {
  QPalette p = widget.palette();
  const QColor text = toQColor(fore);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
  p.setColor(backRole, toQColor(back));
  widget.setPalette(p);
}

}  // namespace forms
