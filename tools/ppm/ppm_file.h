#pragma once
// Binary PPM (P6, 8 bits per channel) files: how drawing scripts' pictures are
// stored on disk, by the reference renderer and by the tools alike; and binary PGM
// (P5) for masks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace ppm {

// Writes the surface as P6; false when the file cannot be written.
bool writePpm(const gdi::Surface& surface, const std::string& path);

// Writes `levels` (width x height grey values, row by row) as P5; false when the
// file cannot be written or the sizes do not match.
bool writePgm(const std::vector<std::uint8_t>& levels, int width, int height, const std::string& path);

// Reads a P6 file with a maximum value of 255. nullopt (and a reason in `error`,
// when given) for a missing, truncated or malformed file.
std::optional<gdi::Surface> readPpm(const std::string& path, std::string* error = nullptr);

}  // namespace ppm
