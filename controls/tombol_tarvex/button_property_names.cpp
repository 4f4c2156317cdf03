// Properties by name, for window definitions and tools. Every name goes through the
// control's own getter and setter, so presets, announcements and repaints happen as
// for a program that sets the property.

#include <QImage>

#include <functional>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/forms/definition/property_value.h"

namespace tombol_tarvex {

namespace {

using Getter = std::function<QVariant(const TombolTarvex&)>;
using Setter = std::function<bool(TombolTarvex&, const QVariant&)>;

// One row of the name table: a getter that wraps the current value in a QVariant, and a setter
// that returns false, without calling the button, when the value does not convert.
struct NamedProperty {
  const char* name;
  Getter get;
  Setter set;
};

// V is the property's own type: a 32-bit integer or one of the named kinds over it.
template <typename Get, typename V>
NamedProperty integerProperty(const char* name, Get get, void (TombolTarvex::*set)(V)) {
  // The getter casts the result to qint32, so a named kind reads back as its integer; V is deduced
  // from the setter's parameter, so the converted integer is cast back to that kind before the
  // call.
  return {name, [get](const TombolTarvex& b) { return QVariant(qint32((b.*get)())); },
          [set](TombolTarvex& b, const QVariant& v) {
            const auto i = forms::toInt32(v);
            if (!i) return false;
            (b.*set)(V(std::int32_t(*i)));
            return true;
          }};
}

template <typename Get, typename Set>
NamedProperty colourProperty(const char* name, Get get, Set set) {
  // Colours travel as unsigned 32-bit values, so a system colour such as 0x8000000F reads back as
  // a positive number.
  return {name, [get](const TombolTarvex& b) { return QVariant(quint32((b.*get)())); },
          [set](TombolTarvex& b, const QVariant& v) {
            const auto colour = forms::toOleColor(v);
            if (!colour) return false;
            (b.*set)(*colour);
            return true;
          }};
}

template <typename Get, typename Set>
NamedProperty booleanProperty(const char* name, Get get, Set set) {
  return {name, [get](const TombolTarvex& b) { return QVariant((b.*get)()); },
          [set](TombolTarvex& b, const QVariant& v) {
            const auto flag = forms::toBoolean(v);
            if (!flag) return false;
            (b.*set)(*flag);
            return true;
          }};
}

// A picture given by name is a file to load (tools); otherwise a picture object.
std::optional<gdi::Picture> toPicture(const QVariant& v) {
  // A variant holding a picture is taken as it is, but strings are excluded here even when they
  // convert, so text always goes down the file branch.
  if (v.canConvert<gdi::Picture>() && v.typeId() != QMetaType::QString) return v.value<gdi::Picture>();
  if (v.typeId() == QMetaType::QString) {
    const QString path = v.toString();
    // An empty string clears the picture instead of failing.
    if (path.isEmpty()) return gdi::Picture();
    QImage image(path);
    // A path that does not load as an image rejects the assignment and leaves the picture as it
    // was.
    if (image.isNull()) return std::nullopt;
    return std::make_shared<const gdi::Surface>(gdi::Surface::fromImageKeepingAlpha(image));
  }
  // An invalid variant clears the picture as well; any other type is rejected.
  if (!v.isValid()) return gdi::Picture();
  return std::nullopt;
}

template <typename Get, typename Set>
NamedProperty pictureProperty(const char* name, Get get, Set set) {
  // QVariant::fromValue keeps the picture's own type, so a value read back can be handed to
  // setProperty again and takes the non-string branch of toPicture.
  return {name, [get](const TombolTarvex& b) { return QVariant::fromValue((b.*get)()); },
          [set](TombolTarvex& b, const QVariant& v) {
            auto pic = toPicture(v);
            if (!pic) return false;
            (b.*set)(std::move(*pic));
            return true;
          }};
}

// Built once, on the first lookup, and kept for the program's life, so the pointers that find
// returns stay valid.
const std::vector<NamedProperty>& namedProperties() {
  using T = TombolTarvex;
  static const std::vector<NamedProperty> table = {
      integerProperty("ButtonShape", &T::buttonShape, &T::setButtonShape),
      integerProperty("ButtonStyle", &T::buttonStyle, &T::setButtonStyle),
      integerProperty("ButtonStyleColors", &T::buttonStyleColors, &T::setButtonStyleColors),
      integerProperty("ButtonTheme", &T::buttonTheme, &T::setButtonTheme),
      integerProperty("ButtonType", &T::buttonType, &T::setButtonType),
      integerProperty("CaptionAlignment", &T::captionAlignment, &T::setCaptionAlignment),
      integerProperty("CaptionEffect", &T::captionEffect, &T::setCaptionEffect),
      integerProperty("CaptionStyle", &T::captionStyle, &T::setCaptionStyle),
      integerProperty("DropDown", &T::dropDown, &T::setDropDown),
      integerProperty("PictureAlignment", &T::pictureAlignment, &T::setPictureAlignment),
      colourProperty("BackColor", &T::backColor, &T::setBackColor),
      colourProperty("BackColorPressed", &T::backColorPressed, &T::setBackColorPressed),
      colourProperty("BackColorHover", &T::backColorHover, &T::setBackColorHover),
      colourProperty("BorderColor", &T::borderColor, &T::setBorderColor),
      colourProperty("BorderColorPressed", &T::borderColorPressed, &T::setBorderColorPressed),
      colourProperty("BorderColorHover", &T::borderColorHover, &T::setBorderColorHover),
      colourProperty("ForeColor", &T::foreColor, &T::setForeColor),
      colourProperty("ForeColorPressed", &T::foreColorPressed, &T::setForeColorPressed),
      colourProperty("ForeColorHover", &T::foreColorHover, &T::setForeColorHover),
      colourProperty("EffectColor", &T::effectColor, &T::setEffectColor),
      {"Caption", [](const T& b) { return QVariant(b.caption()); },
       [](T& b, const QVariant& v) {
         // A value that forms::toText cannot convert leaves the caption unchanged.
         const auto text = forms::toText(v);
         if (!text) return false;
         b.setCaption(*text);
         return true;
       }},
      booleanProperty("FocusRect", &T::focusRect, &T::setFocusRect),
      booleanProperty("Value", &T::value, &T::setValue),
      booleanProperty("HandPointer", &T::handPointer, &T::setHandPointer),
      pictureProperty("Picture", &T::picture, &T::setPicture),
      booleanProperty("PictureGray", &T::pictureGray, &T::setPictureGray),
      booleanProperty("Enabled", &T::enabled, &T::setEnabled),
      {"Font", [](const T& b) { return QVariant::fromValue(b.font()); },
       [](T& b, const QVariant& v) {
         // A partial description, such as a face name alone, takes its missing parts from the
         // button's own font object when it has one, otherwise from the surface's current font.
         auto f = toFontObject(v, b.font() ? *b.font() : b.surface().font());
         if (!f) return false;
         b.setFont(std::move(*f));
         return true;
       }},
      {"MousePointer", [](const T& b) { return QVariant(qint16(b.mousePointer())); },
       [](T& b, const QVariant& v) {
         // Clamping instead of a plain cast keeps a value such as 5000000000 from wrapping into
         // range; it arrives as INT32_MAX.
         const auto i = forms::toInteger(v);
         if (!i) return false;
         // Out-of-range values still reach the setter, which raises the overflow error.
         b.setMousePointer(*i < INT32_MIN ? INT32_MIN : *i > INT32_MAX ? INT32_MAX : std::int32_t(*i));
         return true;
       }},
      pictureProperty("MouseIcon", &T::mouseIcon, &T::setMouseIcon),
  };
  return table;
}

// Linear, case-insensitive search over the table; the first matching entry wins, and nullptr means
// the name is unknown.
const NamedProperty* find(const QString& name) {
  for (const NamedProperty& p : namedProperties())
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

}  // namespace

// An unknown name yields an invalid QVariant.
QVariant TombolTarvex::property(const QString& name) const {
  const NamedProperty* p = find(name);
  return p ? p->get(*this) : QVariant();
}

// False both for an unknown name and for a value the entry cannot convert; only a true result
// means the setter ran.
bool TombolTarvex::setProperty(const QString& name, const QVariant& value) {
  const NamedProperty* p = find(name);
  return p && p->set(*this, value);
}

}  // namespace tombol_tarvex
