// Reading and writing Tombol's properties in the host's property bag, under the
// button's short keys and in one fixed order. Writing stores every key, also those
// that hold their default, so a definition always lists the button whole.

#include <QVariant>

#include "controls/tombol/property_values.h"
#include "controls/tombol/tombol.h"
#include "platform/forms/definition/property_value.h"

namespace tombol {

namespace {

QString key(const char* k) { return QString::fromLatin1(k); }

gdi::ColorRef systemColour(int index) { return gdi::systemColor(index).value_or(0); }
constexpr int kColorBtnFace = 15;
constexpr int kColorBtnText = 18;

// A value that is not of the key's type, or out of its range, reads as the default.
gdi::OleColor readColour(const forms::PropertyBag& bag, const char* k, gdi::OleColor fallback) {
  return forms::toOleColor(bag.read(key(k), storedColour(fallback))).value_or(fallback);
}
std::int32_t readInteger(const forms::PropertyBag& bag, const char* k, std::int32_t fallback) {
  return forms::toInt32(bag.read(key(k), fallback)).value_or(fallback);
}
std::int16_t readShort(const forms::PropertyBag& bag, const char* k, std::int16_t fallback) {
  return forms::toInt16(bag.read(key(k), QVariant::fromValue(fallback))).value_or(fallback);
}
bool readBoolean(const forms::PropertyBag& bag, const char* k, bool fallback) {
  return forms::toBoolean(bag.read(key(k), fallback)).value_or(fallback);
}
gdi::Picture readPicture(const forms::PropertyBag& bag, const char* k) {
  return toPicture(bag.read(key(k), QVariant::fromValue(gdi::Picture()))).value_or(gdi::Picture());
}

}  // namespace

QString Tombol::persistenceKey(const QString& propertyName) {
  static const char* const kKeys[][2] = {
      {"BackColor", "BCOL"},      {"BackOver", "BCOLO"},          {"ForeColor", "FCOL"},
      {"ForeOver", "FCOLO"},      {"MaskColor", "MCOL"},          {"ButtonType", "BTYPE"},
      {"Caption", "TX"},          {"Enabled", "ENAB"},            {"Font", "FONT"},
      {"ColorScheme", "COLTYPE"}, {"ShowFocusRect", "FOCUSR"},    {"MousePointer", "MPTR"},
      {"MouseIcon", "MICON"},     {"HandPointer", "HAND"},        {"SoftBevel", "SOFT"},
      {"PictureNormal", "PICN"},  {"PictureOver", "PICH"},        {"PicturePosition", "PICPOS"},
      {"UseMaskColor", "UMCOL"},  {"UseGreyscale", "NGREY"},      {"SpecialEffect", "FX"},
      {"CheckBoxBehaviour", "CHECK"}, {"Value", "VALUE"}};
  for (const auto& [name, k] : kKeys)
    if (propertyName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return key(k);
  return propertyName;
}

void Tombol::readProperties(const forms::PropertyBag& bag) {
  // The hover colours default to the colours just read, so that a definition written
  // without them hovers in its own colours rather than the desktop's.
  props_.backColor = readColour(bag, "BCOL", systemColour(kColorBtnFace));
  props_.backOver = readColour(bag, "BCOLO", props_.backColor);
  props_.foreColor = readColour(bag, "FCOL", systemColour(kColorBtnText));
  props_.foreOver = readColour(bag, "FCOLO", props_.foreColor);
  props_.maskColor = readColour(bag, "MCOL", kDefaultMaskColor);
  props_.buttonType = readInteger(bag, "BTYPE", kDefaultButtonType);
  props_.caption = forms::toText(bag.read(key("TX"), QString())).value_or(QString());
  props_.enabled = readBoolean(bag, "ENAB", true);
  const gdi::Font surfaceFont = surface().font();
  surface().setFont(
      forms::toFont(bag.read(key("FONT"), QVariant::fromValue(surfaceFont)), surfaceFont).value_or(surfaceFont));
  props_.colorScheme = readInteger(bag, "COLTYPE", kSchemeSystem);
  props_.showFocusRect = readBoolean(bag, "FOCUSR", true);
  surface().setMousePointer(forms::CursorKind(readShort(bag, "MPTR", 0)));
  surface().setMouseIcon(readPicture(bag, "MICON"));
  setHandPointer(readBoolean(bag, "HAND", false));
  props_.softBevel = readBoolean(bag, "SOFT", false);
  props_.pictureNormal = readPicture(bag, "PICN");
  props_.pictureOver = readPicture(bag, "PICH");
  props_.picturePosition = readInteger(bag, "PICPOS", 0);
  props_.useMaskColor = readBoolean(bag, "UMCOL", true);
  props_.useGreyscale = readBoolean(bag, "NGREY", false);
  props_.specialEffect = readInteger(bag, "FX", 0);
  props_.checkBoxBehaviour = readBoolean(bag, "CHECK", false);
  props_.value = readBoolean(bag, "VALUE", false);

  surface().setEnabled(props_.enabled);
  measurePicture();
  layOut();
  updateAccessKey();
}

void Tombol::writeProperties(forms::PropertyBag& bag) const {
  bag.set(key("BCOL"), storedColour(props_.backColor));
  bag.set(key("BCOLO"), storedColour(props_.backOver));
  bag.set(key("FCOL"), storedColour(props_.foreColor));
  bag.set(key("FCOLO"), storedColour(props_.foreOver));
  bag.set(key("MCOL"), storedColour(props_.maskColor));
  bag.set(key("BTYPE"), qint32(props_.buttonType));
  bag.set(key("TX"), props_.caption);
  bag.set(key("ENAB"), props_.enabled);
  bag.set(key("FONT"), QVariant::fromValue(surface().font()));
  bag.set(key("COLTYPE"), qint32(props_.colorScheme));
  bag.set(key("FOCUSR"), props_.showFocusRect);
  bag.set(key("MPTR"), QVariant::fromValue(qint16(surface().mousePointer())));
  bag.set(key("MICON"), QVariant::fromValue(surface().mouseIcon()));
  bag.set(key("HAND"), props_.handPointer);
  bag.set(key("SOFT"), props_.softBevel);
  bag.set(key("PICN"), QVariant::fromValue(props_.pictureNormal));
  bag.set(key("PICH"), QVariant::fromValue(props_.pictureOver));
  bag.set(key("PICPOS"), qint32(props_.picturePosition));
  bag.set(key("UMCOL"), props_.useMaskColor);
  bag.set(key("NGREY"), props_.useGreyscale);
  bag.set(key("FX"), qint32(props_.specialEffect));
  bag.set(key("CHECK"), props_.checkBoxBehaviour);
  bag.set(key("VALUE"), props_.value);
}

}  // namespace tombol
