#pragma once
// The button's font is an object held by reference: whoever shares the object sees the
// same font, and a change to it shows on the button at its next repaint.

#include <QVariant>

#include <memory>
#include <optional>

#include "platform/gdi/font.h"

namespace tombol_tarvex {

using FontObject = std::shared_ptr<gdi::Font>;

// A font given as a value: the shared object itself (kept, not copied), or a
// description (a font, or the text "Face[,size[,bold]]" whose missing parts come from
// `base`) that makes a new object. nullopt for anything else.
std::optional<FontObject> toFontObject(const QVariant& value, const gdi::Font& base);

}  // namespace tombol_tarvex
