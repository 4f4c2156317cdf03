/*
 * Turns a property value into the button's shared font object: a FontObject variant passes through
 * unless it is empty, and anything else is parsed against `base` into a new object.
 */
#include "controls/tombol_tarvex/font_object.h"

#include "platform/forms/definition/property_value.h"

namespace tombol_tarvex {

std::optional<FontObject> toFontObject(const QVariant& value, const gdi::Font& base) {
  if (value.metaType() == QMetaType::fromType<FontObject>()) {
    FontObject shared = value.value<FontObject>();
    if (!shared) return std::nullopt;
    return shared;
  }
  const std::optional<gdi::Font> description = forms::toFont(value, base);
  if (!description) return std::nullopt;
  return std::make_shared<gdi::Font>(*description);
}

}  // namespace tombol_tarvex
