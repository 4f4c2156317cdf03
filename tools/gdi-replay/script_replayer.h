#pragma once
// Replays a drawing script (one drawing call a line, the format the reference
// renderer reads) on the project's drawing layer.
//
//   size W H [BG]            new canvas filled with BG (default white); must come first
//   pen COLOR [WIDTH]        solid pen      brush COLOR | brush null
//   moveto X Y | lineto X Y | arc L T R B XS YS XE YE | roundrect L T R B EW EH
//   ellipse L T R B | rectangle L T R B | polygon X1 Y1 ... | polyfillmode winding|alternate
//   setpixel X Y COLOR | fillrect L T R B COLOR | framerect L T R B COLOR | focusrect L T R B
//   gradient h|v X0 Y0 C0 X1 Y1 C1   (upper-left is vertex 1, lower-right vertex 0)
//   rgn NAME rect|ellipse L T R B | rgn NAME roundrect L T R B EW EH
//   rgn NAME polygon winding|alternate X1 Y1 ...
//   combine DEST A B and|or|xor|diff|copy | fillrgn NAME COLOR
//
// Numbers are decimal or 0x-hex; colours are 0x00BBGGRR; '#' starts a comment.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "platform/gdi/surface.h"

namespace gdiscript {

struct ReplayResult {
  std::optional<gdi::Surface> surface;  // the picture; empty when the script is bad
  int errorLine = 0;                    // 1-based line of the fault (0: the script as a whole)
  std::string error;                    // why the script was rejected

  bool ok() const { return surface.has_value(); }
};

// How much a script may ask for. A canvas above the limit is a script error.
struct ReplayLimits {
  std::int64_t maxCanvasPixels = gdi::Surface::kMaxPixels;
};

ReplayResult replayScript(std::istream& script, const ReplayLimits& limits = {});
ReplayResult replayScriptFile(const std::string& path, const ReplayLimits& limits = {});

}  // namespace gdiscript
