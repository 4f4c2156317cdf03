// Reading and writing the button's properties in the host's property bag. Both walk
// the keys in one fixed order with the same defaults; a value equal to its default is
// not written, and a missing key reads as its default.

#include <QVariant>

#include <type_traits>
#include <utility>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/forms/definition/property_value.h"

namespace tombol_tarvex {

namespace {

// An integer field, or a named kind stored as its 32-bit integer.
struct IntegerKey {
  const char* key;
  std::int32_t (*get)(const ButtonProperties&);
  void (*set)(ButtonProperties&, std::int32_t);
};

template <auto Field>
constexpr IntegerKey integerKey(const char* key) {
  using T = std::remove_cvref_t<decltype(std::declval<ButtonProperties&>().*Field)>;
  return {key, [](const ButtonProperties& p) { return std::int32_t(p.*Field); },
          [](ButtonProperties& p, std::int32_t v) { p.*Field = T(v); }};
}
struct ColourKey {
  const char* key;
  gdi::OleColor ButtonProperties::*field;
};
struct BooleanKey {
  const char* key;
  bool ButtonProperties::*field;
};

constexpr IntegerKey kIntegerKeys[] = {
    integerKey<&ButtonProperties::buttonShape>("ButtonShape"),
    integerKey<&ButtonProperties::buttonStyle>("ButtonStyle"),
    integerKey<&ButtonProperties::buttonStyleColors>("ButtonStyleColors"),
    integerKey<&ButtonProperties::buttonTheme>("ButtonTheme"),
    integerKey<&ButtonProperties::buttonType>("ButtonType"),
    integerKey<&ButtonProperties::captionAlignment>("CaptionAlignment"),
    integerKey<&ButtonProperties::captionEffect>("CaptionEffect"),
    integerKey<&ButtonProperties::captionStyle>("CaptionStyle"),
    integerKey<&ButtonProperties::dropDown>("DropDown"),
    integerKey<&ButtonProperties::pictureAlignment>("PictureAlignment"),
};

constexpr ColourKey kColourKeys[] = {
    {"BackColor", &ButtonProperties::backColor},
    {"BackColorPressed", &ButtonProperties::backColorPressed},
    {"BackColorHover", &ButtonProperties::backColorHover},
    {"BorderColor", &ButtonProperties::borderColor},
    {"BorderColorPressed", &ButtonProperties::borderColorPressed},
    {"BorderColorHover", &ButtonProperties::borderColorHover},
    {"ForeColor", &ButtonProperties::foreColor},
    {"ForeColorPressed", &ButtonProperties::foreColorPressed},
    {"ForeColorHover", &ButtonProperties::foreColorHover},
    {"EffectColor", &ButtonProperties::effectColor},
};

// After "Caption".
constexpr BooleanKey kBooleanKeys[] = {
    {"FocusRect", &ButtonProperties::focusRect},
    {"Value", &ButtonProperties::value},
    {"HandPointer", &ButtonProperties::handPointer},
};

QString keyName(const char* key) { return QString::fromLatin1(key); }

// Colours are stored as 32-bit integers: int for plain colours, uint for desktop
// colours (0x80000000 and up), as the host's property bag holds them.
QVariant storedColour(gdi::OleColor c) { return c < 0x80000000u ? QVariant(int(c)) : QVariant(uint(c)); }

std::int32_t readInteger(const forms::PropertyBag& bag, const char* key, std::int32_t fallback) {
  return forms::toInt32(bag.read(keyName(key), fallback)).value_or(fallback);
}

gdi::OleColor readColour(const forms::PropertyBag& bag, const char* key, gdi::OleColor fallback) {
  return forms::toOleColor(bag.read(keyName(key), storedColour(fallback))).value_or(fallback);
}

bool readBoolean(const forms::PropertyBag& bag, const char* key, bool fallback) {
  return forms::toBoolean(bag.read(keyName(key), fallback)).value_or(fallback);
}

gdi::Picture readPicture(const forms::PropertyBag& bag, const char* key) {
  return bag.read(keyName(key), QVariant::fromValue(gdi::Picture())).value<gdi::Picture>();
}

}  // namespace

void TombolTarvex::readProperties(const forms::PropertyBag& bag) {
  // Straight into the fields: no presets, no announcements, no repaint (the host's
  // first show or resize repaints). Font and MouseIcon go through their setters.
  const ButtonProperties defaults;
  for (const IntegerKey& k : kIntegerKeys) k.set(props_, readInteger(bag, k.key, k.get(defaults)));
  for (const ColourKey& k : kColourKeys) props_.*k.field = readColour(bag, k.key, defaults.*k.field);
  props_.caption = bag.read(QStringLiteral("Caption"), QString::fromLatin1(kClassName)).toString();
  for (const BooleanKey& k : kBooleanKeys) props_.*k.field = readBoolean(bag, k.key, defaults.*k.field);
  props_.picture = readPicture(bag, "Picture");
  props_.pictureGray = readBoolean(bag, "PictureGray", false);
  surface().setEnabled(readBoolean(bag, "Enabled", true));

  const gdi::Font ambientFont = ambient().font;
  const QVariant font = bag.read(QStringLiteral("Font"), QVariant::fromValue(ambientFont));
  setFont(toFontObject(font, ambientFont).value_or(std::make_shared<gdi::Font>(ambientFont)));
  setMouseIcon(readPicture(bag, "MouseIcon"));
  surface().setMousePointer(forms::CursorKind(std::int16_t(readInteger(bag, "MousePointer", 0))));
}

void TombolTarvex::writeProperties(forms::PropertyBag& bag) const {
  const ButtonProperties defaults;
  for (const IntegerKey& k : kIntegerKeys) bag.write(keyName(k.key), k.get(props_), k.get(defaults));
  for (const ColourKey& k : kColourKeys)
    bag.write(keyName(k.key), storedColour(props_.*k.field), storedColour(defaults.*k.field));
  bag.write(QStringLiteral("Caption"), props_.caption, QString::fromLatin1(kClassName));
  for (const BooleanKey& k : kBooleanKeys) bag.write(keyName(k.key), props_.*k.field, defaults.*k.field);
  bag.write(QStringLiteral("Picture"), QVariant::fromValue(props_.picture), QVariant::fromValue(gdi::Picture()));
  bag.write(QStringLiteral("PictureGray"), props_.pictureGray, false);
  bag.write(QStringLiteral("Enabled"), surface().enabled(), true);
  // The font is stored as its description.
  const gdi::Font font = font_ ? *font_ : surface().font();
  bag.write(QStringLiteral("Font"), QVariant::fromValue(font), QVariant::fromValue(ambient().font));
  bag.write(QStringLiteral("MouseIcon"), QVariant::fromValue(surface().mouseIcon()), QVariant::fromValue(gdi::Picture()));
  bag.write(QStringLiteral("MousePointer"), QVariant(qint16(surface().mousePointer())), QVariant(qint16(0)));
}

}  // namespace tombol_tarvex
