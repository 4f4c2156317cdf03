#pragma once
// Where the program's font files come from, for messages that tell the user how to
// get them.

#include <QString>

namespace gdi {

// The folder the font files are read from (TINTARO_FONT_DIR, else the distribution's
// font folder) and the Debian package that installs them there.
QString fontDirectory();
inline constexpr const char* kFontPackage = "fonts-wine";

}  // namespace gdi
