// GradientFill with rectangles: a linear blend across each rectangle, from the
// vertex at its left (or top) edge to the vertex at its right (or bottom) edge.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/span_fill.h"

namespace gdi {

namespace {

// The 16-bit intensity at `step` of `steps` from `from` to `to`, in the weighted
// form (from * (steps - step) + to * step) / steps with the fraction dropped;
// a pixel takes the high byte. The first pixel has exactly `from`'s colour, the
// last is one step short of `to`'s.
std::uint32_t blend(std::uint16_t from, std::uint16_t to, std::int64_t step, std::int64_t steps) {
  return std::uint32_t((std::int64_t(from) * (steps - step) + std::int64_t(to) * step) / steps);
}

std::uint32_t blendPixel(const TriVertex& from, const TriVertex& to, std::int64_t step, std::int64_t steps) {
  const std::uint32_t r = blend(from.red, to.red, step, steps) >> 8;
  const std::uint32_t g = blend(from.green, to.green, step, steps) >> 8;
  const std::uint32_t b = blend(from.blue, to.blue, step, steps) >> 8;
  return (r << 16) | (g << 8) | b;
}

void fillGradientRect(Surface& surface, const TriVertex& v1, const TriVertex& v2, GradientMode mode) {
  const std::int64_t left = std::min(v1.x, v2.x), right = std::max(v1.x, v2.x);
  const std::int64_t top = std::min(v1.y, v2.y), bottom = std::max(v1.y, v2.y);
  const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min<std::int64_t>(right, surface.width());
  const std::int64_t y0 = std::max<std::int64_t>(top, 0), y1 = std::min<std::int64_t>(bottom, surface.height());
  if (x0 >= x1 || y0 >= y1) return;
  if (mode == GradientMode::Horizontal) {
    const TriVertex& from = v1.x <= v2.x ? v1 : v2;
    const TriVertex& to = v1.x <= v2.x ? v2 : v1;
    std::vector<std::uint32_t> row(std::size_t(x1 - x0));
    for (std::int64_t x = x0; x < x1; ++x) row[std::size_t(x - x0)] = blendPixel(from, to, x - left, right - left);
    for (std::int64_t y = y0; y < y1; ++y) std::copy(row.begin(), row.end(), surface.row(int(y)) + x0);
  } else {
    const TriVertex& from = v1.y <= v2.y ? v1 : v2;
    const TriVertex& to = v1.y <= v2.y ? v2 : v1;
    for (std::int64_t y = y0; y < y1; ++y)
      detail::fillSpan(surface, y, x0, x1, blendPixel(from, to, y - top, bottom - top));
  }
}

}  // namespace

bool DC::gradientFill(std::span<const TriVertex> vertices, std::span<const GradientRect> rects, GradientMode mode) {
  if (mode != GradientMode::Horizontal && mode != GradientMode::Vertical) return false;
  for (const GradientRect& r : rects)
    if (r.upperLeft >= vertices.size() || r.lowerRight >= vertices.size()) return false;
  for (const GradientRect& r : rects) fillGradientRect(*surface_, vertices[r.upperLeft], vertices[r.lowerRight], mode);
  return true;
}

}  // namespace gdi
