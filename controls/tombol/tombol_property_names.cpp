// Tombol's properties by name, for window definitions and tools. Every name goes
// through the control's own getter and setter, so the setters' steps and
// announcements happen as for a program that sets the property.

#include <functional>
#include <vector>

#include "controls/tombol/property_values.h"
#include "controls/tombol/tombol.h"
#include "platform/forms/definition/property_value.h"

namespace tombol {

namespace {

using Getter = std::function<QVariant(const Tombol&)>;
using Setter = std::function<bool(Tombol&, const QVariant&)>;

// One row of the name table: `find` matches `name` case-insensitively, `get` wraps the control's
// value in a QVariant, and `set` answers false when the value cannot be converted. A row with a
// null `set` is read-only, as Version is.
struct NamedProperty {
  const char* name;
  Getter get;
  Setter set;
};

// Builds a row from a pair of member-function pointers. The getter widens the value to qint32. The
// setter converts through forms::toInt32 and, when that fails, returns false without calling the
// control, so the stored value and the setter's steps are left untouched.
template <typename Get, typename Set>
NamedProperty integerProperty(const char* name, Get get, Set set) {
  return {name, [get](const Tombol& b) { return QVariant(qint32((b.*get)())); },
          [set](Tombol& b, const QVariant& v) {
            const auto i = forms::toInt32(v);
            if (!i) return false;
            (b.*set)(*i);
            return true;
          }};
}

// The getter hands the colour out as quint32, so a colour with the top bit set, such as the
// default 0x8000000F, stays a positive number rather than turning negative as qint32 would.
template <typename Get, typename Set>
NamedProperty colourProperty(const char* name, Get get, Set set) {
  return {name, [get](const Tombol& b) { return QVariant(quint32((b.*get)())); },
          [set](Tombol& b, const QVariant& v) {
            const auto c = forms::toOleColor(v);
            if (!c) return false;
            (b.*set)(*c);
            return true;
          }};
}

template <typename Get, typename Set>
NamedProperty booleanProperty(const char* name, Get get, Set set) {
  return {name, [get](const Tombol& b) { return QVariant((b.*get)()); },
          [set](Tombol& b, const QVariant& v) {
            const auto flag = forms::toBoolean(v);
            if (!flag) return false;
            (b.*set)(*flag);
            return true;
          }};
}

// The converted picture is moved into the setter, so the row keeps no copy of it.
template <typename Get, typename Set>
NamedProperty pictureProperty(const char* name, Get get, Set set) {
  return {name, [get](const Tombol& b) { return QVariant::fromValue((b.*get)()); },
          [set](Tombol& b, const QVariant& v) {
            auto pic = toPicture(v);
            if (!pic) return false;
            (b.*set)(std::move(*pic));
            return true;
          }};
}

// Built once, on the first call, as a function-local static. `find` searches it in this order;
// every name differs from the others even ignoring case, so each name has exactly one row.
const std::vector<NamedProperty>& namedProperties() {
  using T = Tombol;
  static const std::vector<NamedProperty> table = {
      colourProperty("BackColor", &T::backColor, &T::setBackColor),
      colourProperty("BackOver", &T::backOver, &T::setBackOver),
      colourProperty("ForeColor", &T::foreColor, &T::setForeColor),
      colourProperty("ForeOver", &T::foreOver, &T::setForeOver),
      colourProperty("MaskColor", &T::maskColor, &T::setMaskColor),
      integerProperty("ButtonType", &T::buttonType, &T::setButtonType),
      {"Caption", [](const T& b) { return QVariant(b.caption()); },
       [](T& b, const QVariant& v) {
         // Any value that forms::toText cannot turn into text is refused, and the caption stays as
         // it was.
         const auto text = forms::toText(v);
         if (!text) return false;
         b.setCaption(*text);
         return true;
       }},
      booleanProperty("Enabled", &T::enabled, &T::setEnabled),
      {"Font", [](const T& b) { return QVariant::fromValue(b.font()); },
       [](T& b, const QVariant& v) {
         // The current font goes along with the value into the conversion, and the setter only
         // runs when a font comes back.
         auto f = forms::toFont(v, b.font());
         if (!f) return false;
         b.setFont(*f);
         return true;
       }},
      booleanProperty("FontBold", &T::fontBold, &T::setFontBold),
      booleanProperty("FontItalic", &T::fontItalic, &T::setFontItalic),
      booleanProperty("FontUnderline", &T::fontUnderline, &T::setFontUnderline),
      {"FontSize", [](const T& b) { return QVariant(qint16(b.fontSize())); },
       [](T& b, const QVariant& v) {
         // Anything QVariant can read as a double is accepted, a numeric string such as "12"
         // included. NaN, zero and negative sizes fail `!(size > 0.0)`, and sizes above 1000 are
         // refused as well.
         bool ok = false;
         const double size = v.toDouble(&ok);
         if (!ok || !(size > 0.0) || size > 1000.0) return false;
         b.setFontSize(float(size));
         return true;
       }},
      {"FontName", [](const T& b) { return QVariant(b.fontName()); },
       [](T& b, const QVariant& v) {
         // Only a QString that is not blank after trimming is accepted; the untrimmed string is
         // what reaches the setter.
         if (v.typeId() != QMetaType::QString || v.toString().trimmed().isEmpty()) return false;
         b.setFontName(v.toString());
         return true;
       }},
      integerProperty("ColorScheme", &T::colorScheme, &T::setColorScheme),
      booleanProperty("ShowFocusRect", &T::showFocusRect, &T::setShowFocusRect),
      {"MousePointer", [](const T& b) { return QVariant(qint16(b.mousePointer())); },
       [](T& b, const QVariant& v) {
         // The integer may lie outside 32 bits and is clamped into the int32 range first, so
         // 3000000000 arrives as 2147483647. The getter narrows the pointer to qint16.
         const auto i = forms::toInteger(v);
         if (!i) return false;
         // Out-of-range values still reach the setter, which raises the overflow error.
         b.setMousePointer(*i < INT32_MIN ? INT32_MIN : *i > INT32_MAX ? INT32_MAX : std::int32_t(*i));
         return true;
       }},
      pictureProperty("MouseIcon", &T::mouseIcon, &T::setMouseIcon),
      booleanProperty("HandPointer", &T::handPointer, &T::setHandPointer),
      booleanProperty("SoftBevel", &T::softBevel, &T::setSoftBevel),
      pictureProperty("PictureNormal", &T::pictureNormal, &T::setPictureNormal),
      pictureProperty("PictureOver", &T::pictureOver, &T::setPictureOver),
      integerProperty("PicturePosition", &T::picturePosition, &T::setPicturePosition),
      booleanProperty("UseMaskColor", &T::useMaskColor, &T::setUseMaskColor),
      booleanProperty("UseGreyscale", &T::useGreyscale, &T::setUseGreyscale),
      integerProperty("SpecialEffect", &T::specialEffect, &T::setSpecialEffect),
      booleanProperty("CheckBoxBehaviour", &T::checkBoxBehaviour, &T::setCheckBoxBehaviour),
      booleanProperty("Value", &T::value, &T::setValue),
      {"Version", [](const T& b) { return QVariant(b.version()); }, nullptr},
  };
  return table;
}

// A linear search by Latin-1 name, ignoring case, so "backcolor" finds the BackColor row. An
// unknown name yields nullptr.
const NamedProperty* find(const QString& name) {
  for (const NamedProperty& p : namedProperties())
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

}  // namespace

// An unknown name gives an invalid QVariant.
QVariant Tombol::property(const QString& name) const {
  const NamedProperty* p = find(name);
  return p ? p->get(*this) : QVariant();
}

// False for an unknown name, for a read-only row such as Version and for a value its row rejects.
// True only once the control's setter has run.
bool Tombol::setProperty(const QString& name, const QVariant& value) {
  const NamedProperty* p = find(name);
  return p && p->set && p->set(*this, value);
}

}  // namespace tombol
