#pragma once
// Recolouring by colour on a lattice of every other pixel: the pixels (x, y) with x
// and y both `first`, first + 2, ... up to lastX and lastY that hold one colour take
// another. A focus mark laid over whatever was drawn is made this way: it reads the
// pixels back, so it cannot be drawn as a figure.

#include <cstdint>

#include "platform/gdi/surface.h"

namespace gdi {

// Pixels of the lattice whose colour (the byte above 0x00RRGGBB ignored) is `from`
// become `to`; both are 0x00RRGGBB values. Lattice points outside the surface are
// left out.
void recolourLattice(Surface& surface, int first, int lastX, int lastY, std::uint32_t from, std::uint32_t to);

}  // namespace gdi
