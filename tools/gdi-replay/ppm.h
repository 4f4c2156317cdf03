#pragma once
// Binary PPM (P6, 8 bits per channel) files: how drawing scripts' pictures are
// stored on disk, by the reference renderer and by gdi-replay alike.

#include <optional>
#include <string>

#include "platform/gdi/surface.h"

namespace gdiscript {

// Writes the surface as P6; false when the file cannot be written.
bool writePpm(const gdi::Surface& surface, const std::string& path);

// Reads a P6 file with a maximum value of 255. nullopt (and a reason in `error`,
// when given) for a missing, truncated or malformed file.
std::optional<gdi::Surface> readPpm(const std::string& path, std::string* error = nullptr);

}  // namespace gdiscript
