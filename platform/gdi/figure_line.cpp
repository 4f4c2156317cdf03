// One-pixel lines, clipped before they are stepped.
#include "platform/gdi/figure_line.h"

#include "platform/gdi/span_fill.h"

#include <algorithm>

namespace gdi::figure {

namespace {

// floor(n / d) for d > 0.
__int128 floorDiv(__int128 n, __int128 d) {
  __int128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// Paints a line stepped along its major axis `u` with the minor axis `v`. The line
// starts at (u0, v0) and changes by du (non-zero) and dv (|dv| <= |du|); `plot`
// receives (u, v). Steps u run over the painted range (end excluded) cut to
// [uMin, uMax]; v is painted only within [vMin, vMax].
template <class Plot>
void stepLine(std::int64_t u0, std::int64_t v0, std::int64_t du, std::int64_t dv, std::int64_t uMin,
              std::int64_t uMax, std::int64_t vMin, std::int64_t vMax, Plot plot) {
  // The painted u are u0 .. u1-1 going right, or u1+1 .. u0 going left.
  std::int64_t first = du > 0 ? u0 : u0 + du + 1;
  std::int64_t last = du > 0 ? u0 + du - 1 : u0;
  first = std::max(first, uMin);
  last = std::min(last, uMax);
  if (first > last) return;

  // With the run normalised to increasing u (den = |du|, slope num/den):
  // v(u) = v0 + ceil((2 * (u - u0) * num - den) / (2 * den)), the exact v rounded
  // to nearest with ties to the smaller v.
  const std::int64_t den = du > 0 ? du : -du;
  const std::int64_t num = du > 0 ? dv : -dv;
  const __int128 twoDen = __int128(2) * den;
  const __int128 n0 = __int128(2) * (first - u0) * num - den;
  // v = v0 + q with q = ceil(n0 / twoDen); r = n0 - q * twoDen lies in (-twoDen, 0].
  const __int128 q0 = -floorDiv(-n0, twoDen);
  std::int64_t v = v0 + std::int64_t(q0);
  std::int64_t r = std::int64_t(n0 - q0 * twoDen);  // |r| < 2^34: fits
  const std::int64_t step = 2 * num;
  const std::int64_t wrap = 2 * den;
  for (std::int64_t u = first; u <= last; ++u) {
    if (v >= vMin && v <= vMax) {
      plot(u, v);
    } else if ((num >= 0 && v > vMax) || (num <= 0 && v < vMin)) {
      break;  // moving away from the surface: nothing more to paint
    }
    r += step;
    if (r > 0) {
      ++v;
      r -= wrap;
    } else if (r <= -wrap) {
      --v;
      r += wrap;
    }
  }
}

}  // namespace

void paintThinLine(Surface& surface, std::uint32_t pixel, PathPoint from, PathPoint to) {
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  if (dx == 0 && dy == 0) return;
  const std::int64_t width = surface.width();
  const std::int64_t height = surface.height();
  if (width <= 0 || height <= 0) return;
  // Level and upright lines (every line of an axis-aligned gradient) are plain runs:
  // clip the half-open run [from, to) and fill it without stepping.
  if (dy == 0) {
    if (from.y < 0 || from.y >= height) return;
    const std::int64_t first = std::max<std::int64_t>(dx > 0 ? from.x : to.x + 1, 0);
    const std::int64_t last = std::min<std::int64_t>(dx > 0 ? to.x - 1 : from.x, width - 1);
    detail::fillSpan(surface, from.y, first, last + 1, pixel);
    return;
  }
  if (dx == 0) {
    if (from.x < 0 || from.x >= width) return;
    const std::int64_t first = std::max<std::int64_t>(dy > 0 ? from.y : to.y + 1, 0);
    const std::int64_t last = std::min<std::int64_t>(dy > 0 ? to.y - 1 : from.y, height - 1);
    for (std::int64_t y = first; y <= last; ++y) surface.at(int(from.x), int(y)) = pixel;
    return;
  }
  const std::int64_t adx = dx < 0 ? -dx : dx;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  if (adx >= ady) {
    stepLine(from.x, from.y, dx, dy, 0, width - 1, 0, height - 1,
             [&](std::int64_t x, std::int64_t y) { surface.at(int(x), int(y)) = pixel; });
  } else {
    stepLine(from.y, from.x, dy, dx, 0, height - 1, 0, width - 1,
             [&](std::int64_t y, std::int64_t x) { surface.at(int(x), int(y)) = pixel; });
  }
}

}  // namespace gdi::figure
