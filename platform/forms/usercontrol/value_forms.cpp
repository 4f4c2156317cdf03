/*
 * Builds the ValueForm for each property kind, along with the conversions some of them use for
 * whole numbers and pictures.
 */
#include "platform/forms/usercontrol/value_forms.h"

#include <QImage>

#include <algorithm>
#include <limits>
#include <memory>

namespace forms {

namespace value_forms {

ValueForm<std::int16_t> int16() {
  return {toInt16, [](const std::int16_t& v) { return QVariant::fromValue(v); },
          [](const std::int16_t& v) { return QVariant::fromValue(v); }};
}

// For example, 0x00C0C0C0 is kept as int 12632256 and 0x8000000F as uint 2147483663.
QVariant storedColour(gdi::OleColor c) { return c < 0x80000000u ? QVariant(int(c)) : QVariant(uint(c)); }

ValueForm<gdi::OleColor> colour() {
  return {toOleColor, [](const gdi::OleColor& c) { return QVariant(quint32(c)); }, storedColour};
}

// The cast wraps desktop colours: 0x8000000F is kept as -2147483633.
ValueForm<gdi::OleColor> signedColour() {
  return {toOleColor, [](const gdi::OleColor& c) { return QVariant(quint32(c)); },
          [](const gdi::OleColor& c) { return QVariant::fromValue(std::int32_t(c)); }};
}

ValueForm<bool> boolean() {
  return {toBoolean, [](const bool& v) { return QVariant(v); }, [](const bool& v) { return QVariant(v); }};
}

ValueForm<QString> text() {
  // From the bag, toString accepts any variant, so reading text from the bag never yields nullopt.
  return {toText, [](const QString& v) { return QVariant(v); }, [](const QString& v) { return QVariant(v); },
          [](const QVariant& v) -> std::optional<QString> { return v.toString(); }};
}

ValueForm<gdi::Picture> picture(PictureAlpha alpha, PicturesInBag inBag) {
  const auto shown = [](const gdi::Picture& p) { return QVariant::fromValue(p); };
  ValueForm<gdi::Picture> form{[alpha](const QVariant& v) { return toPicture(v, alpha); }, shown, shown};
  // Objects only: a bag value becomes a picture only by conversion and is never loaded from a
  // file; with AlsoFiles, fromStored stays empty and the bag goes through toPicture.
  if (inBag == PicturesInBag::ObjectsOnly)
    form.fromStored = [](const QVariant& v) -> std::optional<gdi::Picture> { return v.value<gdi::Picture>(); };
  return form;
}

}  // namespace value_forms

std::optional<std::int32_t> toInt32Pinned(const QVariant& v) {
  const std::optional<std::int64_t> i = toInteger(v);
  if (!i) return std::nullopt;
  // Clamped rather than wrapped: 5000000000 becomes 2147483647, so the setter sees it as too
  // large.
  return std::int32_t(std::clamp<std::int64_t>(*i, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

std::optional<gdi::Picture> toPicture(const QVariant& v, PictureAlpha alpha) {
  // An empty value or empty name gives an empty picture (no picture), unlike nullopt, which
  // refuses the value.
  if (!v.isValid()) return gdi::Picture();
  if (v.typeId() == QMetaType::QString) {
    const QString path = v.toString();
    if (path.isEmpty()) return gdi::Picture();
    const QImage image(path);
    if (image.isNull()) return std::nullopt;
    return std::make_shared<const gdi::Surface>(alpha == PictureAlpha::Keep ? gdi::Surface::fromImageKeepingAlpha(image)
                                                                            : gdi::Surface::fromImage(image));
  }
  if (v.canConvert<gdi::Picture>()) return v.value<gdi::Picture>();
  return std::nullopt;
}

}  // namespace forms
