// Solid fills with a brush: FillRect, FrameRect, DrawFocusRect and FillRgn.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/span_fill.h"

namespace gdi {

namespace {

// FillRect fills a pattern block from (left, top) with extent (right - left,
// bottom - top). A negative extent runs the other way and then covers the pixels
// just after its end, not before its start: left 9, right 6 fills x = 7, 8, 9.
struct Span {
  std::int64_t begin;
  std::int64_t end;
};
Span blockSpan(std::int32_t from, std::int32_t to) {
  if (to >= from) return {from, to};
  return {std::int64_t(to) + 1, std::int64_t(from) + 1};
}

// The dotted frame inverts every other pixel of the frame, counted from the
// top-right pixel of the rectangle.
bool focusDotAt(const Rect& r, std::int64_t x, std::int64_t y) {
  return ((std::int64_t(r.right) - 1 - x) + (y - r.top)) % 2 == 0;
}

void xorFocusDots(Surface& surface, const Rect& r, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1) {
  x0 = std::max<std::int64_t>(x0, 0);
  y0 = std::max<std::int64_t>(y0, 0);
  x1 = std::min<std::int64_t>(x1, surface.width());
  y1 = std::min<std::int64_t>(y1, surface.height());
  for (std::int64_t y = y0; y < y1; ++y) {
    std::uint32_t* row = surface.row(int(y));
    std::int64_t x = x0;
    if (x < x1 && !focusDotAt(r, x, y)) ++x;
    for (; x < x1; x += 2) row[x] ^= 0x00FFFFFFu;
  }
}

}  // namespace

bool DC::fillRect(const Rect& rect, ColorRef color) {
  const Span xs = blockSpan(rect.left, rect.right);
  const Span ys = blockSpan(rect.top, rect.bottom);
  detail::fillBox(*surface_, xs.begin, ys.begin, xs.end, ys.end, toPixel(color));
  return true;
}

// A one-pixel frame just inside the rectangle; an empty or inverted rectangle
// draws nothing.
bool DC::frameRect(const Rect& rect, ColorRef color) {
  if (rect.isEmpty()) return true;
  const std::uint32_t pixel = toPixel(color);
  const std::int64_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  detail::fillBox(*surface_, l, t, r, t + 1, pixel);
  detail::fillBox(*surface_, l, b - 1, r, b, pixel);
  detail::fillBox(*surface_, l, t, l + 1, b, pixel);
  detail::fillBox(*surface_, r - 1, t, r, b, pixel);
  return true;
}

// The frame is inverted as four strips: the top and bottom rows over the full
// width, and the left and right columns between them. Where strips overlap (a
// rectangle one pixel wide or high) they invert twice and cancel, and the side
// strips of a one-pixel-high rectangle reach back over its single row, as GDI's
// do. An inverted rectangle is put in order first.
bool DC::drawFocusRect(const Rect& rect) {
  Rect r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
         std::max(rect.top, rect.bottom)};
  if (r.isEmpty()) return true;
  const std::int64_t l = r.left, t = r.top, right = r.right, b = r.bottom;
  const std::int64_t h = b - t;
  // The side strips start below the top row and are h - 2 rows long; a negative
  // length (h = 1) covers the row above their start instead.
  const std::int64_t sideTop = h >= 2 ? t + 1 : t + 1 + (h - 2);
  const std::int64_t sideBottom = h >= 2 ? b - 1 : t + 1;
  xorFocusDots(*surface_, r, l, t, right, t + 1);
  xorFocusDots(*surface_, r, l, b - 1, right, b);
  xorFocusDots(*surface_, r, l, sideTop, l + 1, sideBottom);
  xorFocusDots(*surface_, r, right - 1, sideTop, right, sideBottom);
  return true;
}

// Bands run top to bottom without overlapping, so their bottoms ascend as well:
// the first band that reaches the surface is found by halving, and the walk ends
// below it. A region of a hundred thousand rows costs what its visible rows cost.
bool DC::fillRgn(const Region& region, ColorRef color) {
  const std::uint32_t pixel = toPixel(color);
  const std::vector<Rect>& rects = region.rects();
  auto it = std::partition_point(rects.begin(), rects.end(), [](const Rect& r) { return r.bottom <= 0; });
  for (; it != rects.end() && it->top < surface_->height(); ++it)
    detail::fillBox(*surface_, it->left, it->top, it->right, it->bottom, pixel);
  return true;
}

}  // namespace gdi
