// Regions. (First cut: rectangles only.)
#include "platform/gdi/region.h"

#include <algorithm>

namespace gdi {

Region Region::rect(int left, int top, int right, int bottom) {
  Region r;
  if (right > left && bottom > top) r.rects_.push_back({left, top, right, bottom});
  return r;
}
Region Region::roundRect(int l, int t, int r, int b, int, int) { return rect(l, t, r, b); }
Region Region::ellipse(int l, int t, int r, int b) { return rect(l, t, r, b); }
Region Region::polygon(std::span<const Point>, FillMode) { return {}; }
Region Region::combine(const Region& a, const Region&, CombineMode) { return a; }
bool Region::contains(int x, int y) const {
  for (const Rect& r : rects_)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}
Rect Region::bounds() const {
  if (rects_.empty()) return {};
  Rect b = rects_.front();
  for (const Rect& r : rects_) {
    b.left = std::min(b.left, r.left); b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right); b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}
QRegion Region::toQRegion() const {
  QRegion q;
  for (const Rect& r : rects_) q += QRect(r.left, r.top, int(r.width()), int(r.height()));
  return q;
}

}  // namespace gdi
