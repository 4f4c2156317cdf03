#pragma once
// Clipped horizontal runs of one colour on a surface, which most fills are made of
// (the focus rectangle's dots and horizontal gradients write their rows themselves).
// Coordinates may lie anywhere in the 32-bit range; only the part of a run that is
// inside the surface is written.

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/surface.h"

namespace gdi::detail {

// n pixels from p set to `pixel`. Fills are the bulk of every repaint, so where
// the processor has 16-byte vector stores each store writes four pixels, four
// stores a step.
inline void fillPixels(std::uint32_t* p, std::int64_t n, std::uint32_t pixel) {
  std::int64_t i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 16 <= n; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 8), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 12), four);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
#endif
  for (; i < n; ++i) p[i] = pixel;
}

// Pixels x0 <= x < x1 of row y set to `pixel` (a 0x00RRGGBB value).
inline void fillSpan(Surface& surface, std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel) {
  if (y < 0 || y >= surface.height()) return;
  x0 = std::max<std::int64_t>(x0, 0);
  x1 = std::min<std::int64_t>(x1, surface.width());
  if (x0 >= x1) return;
  fillPixels(surface.row(int(y)) + x0, x1 - x0, pixel);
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
