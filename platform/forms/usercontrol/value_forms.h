#pragma once
// How the values of one kind of property pass through a user control: taken from code
// or a tool that sets the property by name, shown to whoever asks for it by name, and
// kept in the control's property bag. A control's property table gives each of its
// rows one of these, so that every integer, colour, flag and text reads and writes alike.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/forms/definition/property_value.h"
#include "platform/gdi/color.h"
#include "platform/gdi/surface.h"

namespace forms {

template <class T>
struct ValueForm {
  // A value given by name; nullopt when it does not fit the property.
  std::function<std::optional<T>(const QVariant&)> from = {};
  // The value as the property gives it by name.
  std::function<QVariant(const T&)> shown = {};
  // The value as the bag keeps it; the default is kept the same way.
  std::function<QVariant(const T&)> stored = {};
  // A value read from the bag, where that is taken more loosely than one given by
  // name (empty: as `from`).
  std::function<std::optional<T>(const QVariant&)> fromStored = {};

  std::optional<T> fromBag(const QVariant& v) const { return fromStored ? fromStored(v) : from(v); }
};

namespace value_forms {

// A 32-bit integer, or one of the named kinds over it (an enumeration): shown and kept
// as a 32-bit integer.
template <class T = std::int32_t>
ValueForm<T> int32() {
  return {[](const QVariant& v) -> std::optional<T> {
            const std::optional<std::int32_t> i = toInt32(v);
            if (!i) return std::nullopt;
            return T(*i);
          },
          [](const T& v) { return QVariant(qint32(v)); }, [](const T& v) { return QVariant(qint32(v)); }};
}

// A 16-bit integer, shown and kept as one.
ValueForm<std::int16_t> int16();

// A colour, shown as its unsigned 32 bits and kept as the bag holds colours: int for
// plain colours, uint for desktop colours (0x80000000 and up).
ValueForm<gdi::OleColor> colour();

// A colour kept as a signed 32-bit integer (desktop colours come out negative).
ValueForm<gdi::OleColor> signedColour();

// True or false.
ValueForm<bool> boolean();

// A text. From the bag any value is taken as the text Qt spells it as.
ValueForm<QString> text();

// The colour a bag keeps: int for plain colours, uint for desktop colours.
QVariant storedColour(gdi::OleColor c);

}  // namespace value_forms

// A whole number pinned to the 32-bit range, for a setter that raises its own error for
// a value it cannot take (a value beyond 32 bits must reach it as too large, not wrapped).
std::optional<std::int32_t> toInt32Pinned(const QVariant& v);

// How a picture named by a file is loaded: with the image's alpha channel kept, or
// made opaque.
enum class PictureAlpha { Keep, Opaque };

namespace value_forms {
// Where a picture may come from in the bag: picture objects only, or also the names of
// image files as given by name.
enum class PicturesInBag { ObjectsOnly, AlsoFiles };
// A picture object, or (by name) the name of an image file loaded with `alpha`.
ValueForm<gdi::Picture> picture(PictureAlpha alpha, PicturesInBag inBag);
}  // namespace value_forms

// A picture object, or (from tools) the name of an image file; an empty name or an
// empty value is no picture. nullopt when the value is neither or the file does not load.
std::optional<gdi::Picture> toPicture(const QVariant& v, PictureAlpha alpha);

}  // namespace forms
