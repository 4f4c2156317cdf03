#pragma once
// Clipped horizontal runs on a surface: the one place where fills touch pixels.
// Coordinates may lie anywhere in the 32-bit range; only the part of a run that is
// inside the surface is written.

#include <algorithm>
#include <cstdint>

#include "platform/gdi/surface.h"

namespace gdi::detail {

// Pixels x0 <= x < x1 of row y set to `pixel` (a 0x00RRGGBB value).
inline void fillSpan(Surface& surface, std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel) {
  if (y < 0 || y >= surface.height()) return;
  x0 = std::max<std::int64_t>(x0, 0);
  x1 = std::min<std::int64_t>(x1, surface.width());
  if (x0 >= x1) return;
  std::fill(surface.row(int(y)) + x0, surface.row(int(y)) + x1, pixel);
}

// Pixels x0 <= x < x1 of row y inverted with `mask` (XOR).
inline void xorSpan(Surface& surface, std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t mask) {
  if (y < 0 || y >= surface.height()) return;
  x0 = std::max<std::int64_t>(x0, 0);
  x1 = std::min<std::int64_t>(x1, surface.width());
  std::uint32_t* row = surface.row(int(y));
  for (std::int64_t x = x0; x < x1; ++x) row[x] ^= mask;
}

// The rectangle [x0, x1) x [y0, y1) filled with `pixel`.
inline void fillBox(Surface& surface, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                    std::uint32_t pixel) {
  y0 = std::max<std::int64_t>(y0, 0);
  y1 = std::min<std::int64_t>(y1, surface.height());
  for (std::int64_t y = y0; y < y1; ++y) fillSpan(surface, y, x0, x1, pixel);
}

}  // namespace gdi::detail
