// Regions as y-x banded rectangles: queries, the band builder and CombineRgn.
#include "platform/gdi/region.h"

#include <algorithm>

#include "platform/gdi/region_builder.h"

namespace gdi {

void normalizeSpans(std::vector<Span>& spans) {
  std::erase_if(spans, [](const Span& s) { return s.right <= s.left; });
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
  std::size_t out = 0;
  for (const Span& s : spans) {
    if (out > 0 && s.left <= spans[out - 1].right) {
      spans[out - 1].right = std::max(spans[out - 1].right, s.right);
    } else {
      spans[out++] = s;
    }
  }
  spans.resize(out);
}

void RegionBuilder::addBand(std::int32_t top, std::int32_t bottom, const std::vector<Span>& spans) {
  if (bottom <= top || spans.empty()) return;
  std::vector<Rect>& rects = region_.rects_;
  // Extend the previous band downwards when it touches this one with the same spans.
  const std::size_t lastCount = rects.size() - lastBandStart_;
  if (lastCount == spans.size() && lastCount > 0 && rects[lastBandStart_].bottom == top) {
    bool same = true;
    for (std::size_t i = 0; i < lastCount && same; ++i)
      same = rects[lastBandStart_ + i].left == spans[i].left && rects[lastBandStart_ + i].right == spans[i].right;
    if (same) {
      for (std::size_t i = lastBandStart_; i < rects.size(); ++i) rects[i].bottom = bottom;
      return;
    }
  }
  lastBandStart_ = rects.size();
  for (const Span& s : spans) rects.push_back({s.left, top, s.right, bottom});
}

namespace {

// One band of a region: rows top <= y < bottom, rectangles [first, first + count).
struct Band {
  std::int32_t top;
  std::int32_t bottom;
  std::size_t first;
  std::size_t count;
};

std::vector<Band> bandsOf(const std::vector<Rect>& rects) {
  std::vector<Band> bands;
  for (std::size_t i = 0; i < rects.size();) {
    std::size_t j = i;
    while (j < rects.size() && rects[j].top == rects[i].top) ++j;
    bands.push_back({rects[i].top, rects[i].bottom, i, j - i});
    i = j;
  }
  return bands;
}

bool keeps(CombineMode mode, bool inA, bool inB) {
  switch (mode) {
    case CombineMode::And: return inA && inB;
    case CombineMode::Or: return inA || inB;
    case CombineMode::Xor: return inA != inB;
    case CombineMode::Diff: return inA && !inB;
    case CombineMode::Copy: return inA;
  }
  return false;
}

// The spans of one row set combined: walks the span edges of both rows left to
// right and opens or closes an output span wherever the rule's answer changes.
std::vector<Span> combineRow(const Rect* a, std::size_t na, const Rect* b, std::size_t nb, CombineMode mode) {
  std::vector<Span> out;
  // Edge k of a row is rect k/2's left (k even) or right (k odd) edge.
  auto edge = [](const Rect* r, std::size_t k) -> std::int64_t { return k % 2 == 0 ? r[k / 2].left : r[k / 2].right; };
  std::size_t ia = 0, ib = 0;
  bool inside = false;
  std::int32_t start = 0;
  while (ia < 2 * na || ib < 2 * nb) {
    const std::int64_t xa = ia < 2 * na ? edge(a, ia) : INT64_MAX;
    const std::int64_t xb = ib < 2 * nb ? edge(b, ib) : INT64_MAX;
    const std::int64_t x = std::min(xa, xb);
    if (xa == x) ++ia;
    if (xb == x) ++ib;
    // After passing edge k, a row is inside when an odd number of its edges lie behind.
    const bool now = keeps(mode, ia % 2 == 1, ib % 2 == 1);
    if (now && !inside) start = std::int32_t(x);
    if (!now && inside) out.push_back({start, std::int32_t(x)});
    inside = now;
  }
  return out;
}

}  // namespace

Region Region::combine(const Region& a, const Region& b, CombineMode mode) {
  if (mode == CombineMode::Copy) return a;
  const std::vector<Band> bandsA = bandsOf(a.rects_);
  const std::vector<Band> bandsB = bandsOf(b.rects_);
  RegionBuilder builder;
  std::size_t ia = 0, ib = 0;
  std::int64_t y = INT64_MIN;
  for (;;) {
    // Skip bands that end at or above y.
    while (ia < bandsA.size() && bandsA[ia].bottom <= y) ++ia;
    while (ib < bandsB.size() && bandsB[ib].bottom <= y) ++ib;
    if (ia == bandsA.size() && ib == bandsB.size()) break;
    // The next stretch of rows starts at y or at the first band top below it ...
    std::int64_t top = INT64_MAX;
    if (ia < bandsA.size()) top = std::min<std::int64_t>(top, std::max<std::int64_t>(y, bandsA[ia].top));
    if (ib < bandsB.size()) top = std::min<std::int64_t>(top, std::max<std::int64_t>(y, bandsB[ib].top));
    // ... and runs until some band starts or ends.
    const bool inA = ia < bandsA.size() && bandsA[ia].top <= top;
    const bool inB = ib < bandsB.size() && bandsB[ib].top <= top;
    std::int64_t bottom = INT64_MAX;
    if (ia < bandsA.size()) bottom = std::min<std::int64_t>(bottom, inA ? bandsA[ia].bottom : bandsA[ia].top);
    if (ib < bandsB.size()) bottom = std::min<std::int64_t>(bottom, inB ? bandsB[ib].bottom : bandsB[ib].top);
    const Rect* ra = inA ? &a.rects_[bandsA[ia].first] : nullptr;
    const Rect* rb = inB ? &b.rects_[bandsB[ib].first] : nullptr;
    builder.addBand(std::int32_t(top), std::int32_t(bottom),
                    combineRow(ra, inA ? bandsA[ia].count : 0, rb, inB ? bandsB[ib].count : 0, mode));
    y = bottom;
  }
  return builder.finish();
}

bool Region::contains(int x, int y) const {
  // The first rectangle of a band below y; the band containing y, if any, lies before it.
  auto below = std::upper_bound(rects_.begin(), rects_.end(), y, [](int v, const Rect& r) { return v < r.top; });
  for (auto it = below; it != rects_.begin();) {
    --it;
    if (it->bottom <= y) return false;  // the nearest band above ends before y
    if (x >= it->left && x < it->right) return true;
    if (it != rects_.begin() && (it - 1)->top != it->top) return false;
  }
  return false;
}

Rect Region::bounds() const {
  if (rects_.empty()) return {};
  Rect b{rects_.front().left, rects_.front().top, rects_.front().right, rects_.back().bottom};
  for (const Rect& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.right = std::max(b.right, r.right);
  }
  return b;
}

QRegion Region::toQRegion() const {
  if (rects_.empty()) return QRegion();
  std::vector<QRect> rects;
  rects.reserve(rects_.size());
  for (const Rect& r : rects_) rects.push_back(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
  QRegion q;
  q.setRects(rects.data(), int(rects.size()));
  return q;
}

}  // namespace gdi
