#pragma once
// The reference pictures under tests/: each NAME.gdi script has its picture beside it
// as NAME.png, or as NAME.ppm where that is the smaller file (tools/fixture-remake
// picks the form), so a loader asks for the name and takes whichever is there.

#include <optional>
#include <string>

#include "platform/gdi/surface.h"

namespace test_support {

// The picture stored under `base` (a path without extension): base.png, else
// base.ppm. nullopt and a reason in `error` (when given) if neither can be read.
std::optional<gdi::Surface> readReferencePicture(const std::string& base, std::string* error = nullptr);

}  // namespace test_support
