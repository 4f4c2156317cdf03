#pragma once
// Property values: every way a value reaches a property (a window definition, a
// control's property bag, code or a tool setting a property by name) is converted and
// range-checked here, so that all controls read numbers, colours, booleans and fonts
// alike.
//
// Numbers: any integer type, true/false (-1/0), a floating-point value (rounded to the
// nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4) or text
// holding a decimal or 0x-hexadecimal integer or a decimal fraction. A value outside
// the property's range is refused, never wrapped.

#include <QString>
#include <QVariant>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

namespace forms {

// --- reading a value as a property's type --------------------------------------------

// The value as a whole number; nullopt when it is none (or beyond 64 bits).
std::optional<std::int64_t> toInteger(const QVariant& value);

// The value as an integer of type T (at most 32 bits wide); nullopt when it is none or
// does not fit T.
template <std::integral T>
  requires(sizeof(T) <= 4)
std::optional<T> toIntegerOf(const QVariant& value) {
  const std::optional<std::int64_t> v = toInteger(value);
  if (!v || *v < std::int64_t(std::numeric_limits<T>::min()) || *v > std::int64_t(std::numeric_limits<T>::max()))
    return std::nullopt;
  return T(*v);
}
inline std::optional<std::int16_t> toInt16(const QVariant& value) { return toIntegerOf<std::int16_t>(value); }
inline std::optional<std::int32_t> toInt32(const QVariant& value) { return toIntegerOf<std::int32_t>(value); }

// A colour is 32 bits given as its unsigned value (0x80000012) or as the signed 32-bit
// integer with the same bits (-2147483630); anything wider is refused.
std::optional<gdi::OleColor> toOleColor(const QVariant& value);

// True or false, a number (non-zero is true) or the text "true"/"false" (any case).
std::optional<bool> toBoolean(const QVariant& value);

// Text, or anything Qt can spell as text (a number becomes its digits).
std::optional<QString> toText(const QVariant& value);

// A font object, or the text "Face[,size[,bold]]" whose missing parts come from `base`.
std::optional<gdi::Font> toFont(const QVariant& value, const gdi::Font& base);

// --- typed values of window definitions ----------------------------------------------

// True for a variant that holds an integer of any width. Numbers arrive in whatever
// integer type their source used (int for plain colours, uint from 0x80000000,
// qlonglong from the definition reader), so every check accepts them all.
bool isIntegerVariant(const QVariant& value);

// The type a named property takes in a definition.
enum class ValueType { Integer, Number, Boolean, Text, Color, Font, Picture, Enum };

// Checks a definition value against a property type (for ValueType::Enum, `words` names
// the choices, word i meaning value i) and gives it in the form setters take. Returns
// the reason when it does not fit ("needs an integer, not a text"), else an empty string.
// A definition is typed: a number is no text and a fraction no integer.
QString convertPropertyValue(ValueType type, const std::vector<const char*>& words, const QVariant& in, QVariant& out);

// Gives a value stored in a user control's bag the type of the default the control
// reads its key with (integers keep their bit pattern: 0x8000000F read as a signed
// 32-bit value stays that colour). Returns the reason when the two do not go together.
QString matchDefault(const QVariant& stored, const QVariant& def, QVariant& out);

}  // namespace forms
