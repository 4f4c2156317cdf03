// The button's properties as rows of one table: reached by name (any case), read from
// and written to the host's property bag in one fixed order with the same defaults (a
// value equal to its default is not written, a missing key reads as its default), and
// the path every setter of a field takes.

#include <QVariant>

#include <cstdint>
#include <utility>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/forms/definition/property_value.h"

namespace tombol_tarvex {

const TombolTarvex::PropertyTable& TombolTarvex::propertyTable() {
  namespace form = forms::value_forms;
  using P = ButtonProperties;
  using T = PropertyTable;
  using B = TombolTarvex;
  // A picture given by name may also be a file to load (tools); the bag holds picture
  // objects only.
  const auto pictureValue = form::picture(forms::PictureAlpha::Keep, form::PicturesInBag::ObjectsOnly);
  // The font is stored as its description; a definition without one gets the host's.
  static const auto font = T::custom(
      "Font",
      {.get = [](const B& b) { return QVariant::fromValue(b.font()); },
       .set =
           [](B& b, const QVariant& v) {
             auto f = toFontObject(v, b.font() ? *b.font() : b.surface().font());
             if (f) b.setFont(std::move(*f));
             return f.has_value();
           },
       .read =
           [](B& b, P&, const forms::PropertyBag& bag, const QString& key) {
             const gdi::Font ambientFont = b.ambient().font;
             const QVariant stored = bag.read(key, QVariant::fromValue(ambientFont));
             b.setFont(toFontObject(stored, ambientFont).value_or(std::make_shared<gdi::Font>(ambientFont)));
           },
       .persisted =
           [](const B& b) {
             const gdi::Font f = b.font_ ? *b.font_ : b.surface().font();
             return std::pair{QVariant::fromValue(f), QVariant::fromValue(b.ambient().font)};
           }});
  // Kept as a 16-bit number; read as a 32-bit one, of which the pointer takes the low half.
  static const auto mousePointer = T::mousePointer(
      {.read =
           [](B& b, P&, const forms::PropertyBag& bag, const QString& key) {
             const std::int32_t pointer = forms::toInt32(bag.read(key, 0)).value_or(0);
             b.surface().setMousePointer(forms::CursorKind(std::int16_t(pointer)));
           },
       .persisted =
           [](const B& b) { return std::pair{QVariant(qint16(b.mousePointer())), QVariant(qint16(0))}; }});

  static const PropertyTable table(
      &B::props_, &B::applyChange, T::Writing::ChangedValues,
      {
          T::field("ButtonShape", &P::buttonShape, form::int32<ButtonShape>()),
          T::field("ButtonStyle", &P::buttonStyle, form::int32<ButtonStyle>(), {.effect = Preset::Style}),
          T::field("ButtonStyleColors", &P::buttonStyleColors, form::int32<ButtonStyleColors>()),
          T::field("ButtonTheme", &P::buttonTheme, form::int32(), {.effect = Preset::Theme}),
          T::field("ButtonType", &P::buttonType, form::int32()),
          T::field("CaptionAlignment", &P::captionAlignment, form::int32()),
          T::field("CaptionEffect", &P::captionEffect, form::int32()),
          T::field("CaptionStyle", &P::captionStyle, form::int32()),
          T::field("DropDown", &P::dropDown, form::int32<DropDown>()),
          T::field("PictureAlignment", &P::pictureAlignment, form::int32()),
          T::field("BackColor", &P::backColor, form::colour()),
          T::field("BackColorPressed", &P::backColorPressed, form::colour()),
          T::field("BackColorHover", &P::backColorHover, form::colour()),
          T::field("BorderColor", &P::borderColor, form::colour()),
          T::field("BorderColorPressed", &P::borderColorPressed, form::colour()),
          T::field("BorderColorHover", &P::borderColorHover, form::colour()),
          T::field("ForeColor", &P::foreColor, form::colour()),
          T::field("ForeColorPressed", &P::foreColorPressed, form::colour()),
          T::field("ForeColorHover", &P::foreColorHover, form::colour()),
          T::field("EffectColor", &P::effectColor, form::colour()),
          T::field("Caption", &P::caption, form::text(), {},
                   [](const B&, const P&) { return QString::fromLatin1(kClassName); }),
          T::field("FocusRect", &P::focusRect, form::boolean()),
          T::field("Value", &P::value, form::boolean()),
          T::field("HandPointer", &P::handPointer, form::boolean()),
          T::field("Picture", &P::picture, pictureValue),
          T::field("PictureGray", &P::pictureGray, form::boolean()),
          // Read straight onto the surface; set by name through the setter.
          T::accessor("Enabled", &B::enabled, &B::setEnabled, form::boolean(), true, {},
                      [](B& b, bool v) { b.surface().setEnabled(v); }),
          font,
          T::accessor("MouseIcon", &B::mouseIcon, &B::setMouseIcon, pictureValue, gdi::Picture()),
          mousePointer,
      });
  return table;
}

QVariant TombolTarvex::property(const QString& name) const { return propertyTable().get(*this, name); }

bool TombolTarvex::setProperty(const QString& name, const QVariant& value) {
  return propertyTable().set(*this, name, value);
}

// Straight into the fields: no presets, no announcements, no repaint (the host's first
// show or resize repaints). Font and MouseIcon go through their setters.
void TombolTarvex::readProperties(const forms::PropertyBag& bag) { propertyTable().read(*this, bag); }

void TombolTarvex::writeProperties(forms::PropertyBag& bag) const { propertyTable().write(*this, bag); }

}  // namespace tombol_tarvex
