// GradientFill with rectangles: a linear blend across each rectangle, from the
// vertex at its left (or top) edge to the vertex at its right (or bottom) edge.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/span_fill.h"

namespace gdi {

namespace {

// The 16-bit intensity at step d of n from `from` to `to` is the weighted form
// (from * (n - d) + to * d) / n with the fraction dropped; a pixel takes the high
// byte. The first pixel has exactly `from`'s colour, the last is one step short of
// `to`'s. Walking d upwards, the quotient and remainder are stepped instead of
// divided again, which keeps the result exact.
class Blend {
 public:
  Blend(std::uint16_t from, std::uint16_t to, std::int64_t firstStep, std::int64_t steps) : steps_(steps) {
    const std::int64_t numerator = std::int64_t(from) * (steps - firstStep) + std::int64_t(to) * firstStep;
    quotient_ = numerator / steps;
    remainder_ = numerator % steps;
    const std::int64_t delta = std::int64_t(to) - from;
    stepQuotient_ = delta / steps;
    stepRemainder_ = delta % steps;
    if (stepRemainder_ < 0) {  // keep the remainder step in [0, steps)
      stepRemainder_ += steps;
      --stepQuotient_;
    }
  }
  std::uint32_t value() const { return std::uint32_t(quotient_); }
  void next() {
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= steps_) {
      remainder_ -= steps_;
      ++quotient_;
    }
  }

 private:
  std::int64_t steps_;
  std::int64_t quotient_, remainder_;
  std::int64_t stepQuotient_, stepRemainder_;
};

// The three channels of a blend between two vertices.
class PixelBlend {
 public:
  PixelBlend(const TriVertex& from, const TriVertex& to, std::int64_t firstStep, std::int64_t steps)
      : red_(from.red, to.red, firstStep, steps),
        green_(from.green, to.green, firstStep, steps),
        blue_(from.blue, to.blue, firstStep, steps) {}
  std::uint32_t pixel() const {
    return ((red_.value() >> 8) << 16) | ((green_.value() >> 8) << 8) | (blue_.value() >> 8);
  }
  void next() {
    red_.next();
    green_.next();
    blue_.next();
  }

 private:
  Blend red_, green_, blue_;
};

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
    PixelBlend blend(from, to, x0 - left, right - left);
    for (std::uint32_t& pixel : row) {
      pixel = blend.pixel();
      blend.next();
    }
    for (std::int64_t y = y0; y < y1; ++y) std::copy(row.begin(), row.end(), surface.row(int(y)) + x0);
  } else {
    const TriVertex& from = v1.y <= v2.y ? v1 : v2;
    const TriVertex& to = v1.y <= v2.y ? v2 : v1;
    PixelBlend blend(from, to, y0 - top, bottom - top);
    for (std::int64_t y = y0; y < y1; ++y, blend.next()) detail::fillSpan(surface, y, x0, x1, blend.pixel());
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
