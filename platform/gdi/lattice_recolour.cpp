#include "platform/gdi/lattice_recolour.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// Every other pixel of the `span` pixels from p, starting with p[0]. A lattice covers
// a whole surface at half density, so where the processor has 16-byte vectors each
// step reads four pixels and changes the two of them on the lattice.
void recolourEveryOther(std::uint32_t* p, int span, std::uint32_t from, std::uint32_t to) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i colourBits = _mm_set1_epi32(static_cast<int>(kColourBits));
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(from));
  const __m128i replacement = _mm_set1_epi32(static_cast<int>(to));
  const __m128i onLattice = _mm_set_epi32(0, -1, 0, -1);
  for (; i + 4 <= span; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(p + i);
    const __m128i pixels = _mm_loadu_si128(at);
    const __m128i hit = _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(pixels, colourBits), wanted), onLattice);
    _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(hit, pixels), _mm_and_si128(hit, replacement)));
  }
#endif
  for (; i < span; i += 2)
    if ((p[i] & kColourBits) == from) p[i] = to;
}

}  // namespace

void recolourLattice(Surface& surface, int first, int lastX, int lastY, std::uint32_t from, std::uint32_t to) {
  // Lattice points below zero are skipped in steps of two, keeping the lattice's parity.
  const int start = first >= 0 ? first : first % 2 == 0 ? 0 : 1;
  lastX = std::min(lastX, surface.width() - 1);
  lastY = std::min(lastY, surface.height() - 1);
  if (start > lastX || start > lastY) return;
  const int span = lastX - start + 1;
  for (int y = start; y <= lastY; y += 2) recolourEveryOther(surface.row(y) + start, span, from, to);
}

}  // namespace gdi
