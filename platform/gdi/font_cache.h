#pragma once
// Logical fonts already turned into Qt fonts. Resolving a font (finding the face,
// building its metrics) costs more than drawing a short caption, and a window only
// ever uses a handful of fonts, so each thread keeps the last few it used.

#include <QFont>
#include <QFontMetrics>

#include <memory>

#include "platform/gdi/font.h"
#include "platform/gdi/text_ink.h"

namespace gdi {

struct ResolvedFont {
  QFont font;
  QFontMetrics metrics;
  // Shared by every copy of this resolved font on this thread.
  std::shared_ptr<TextInk> ink = std::make_shared<TextInk>();
};

// The Qt form of `font` with its metrics; the same as building them anew from
// Font::toQFont(). The answer stays valid until the next call on this thread.
const ResolvedFont& resolveFont(const Font& font);

}  // namespace gdi
