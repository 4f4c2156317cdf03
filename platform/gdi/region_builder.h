#pragma once
// Assembles a Region from horizontal bands given top to bottom. Consecutive bands
// with the same spans that touch are merged, so every region has one canonical
// form and equal pixel sets compare equal.

#include <cstdint>
#include <vector>

#include "platform/gdi/region.h"

namespace gdi {

// A run of pixels left <= x < right.
struct Span {
  std::int32_t left = 0;
  std::int32_t right = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

// Sorts spans and joins those that overlap or touch; drops empty ones.
void normalizeSpans(std::vector<Span>& spans);

class RegionBuilder {
 public:
  // Adds rows top <= y < bottom covered by `spans` (normalised). Bands must be
  // added in increasing order of top and must not overlap earlier bands.
  void addBand(std::int32_t top, std::int32_t bottom, const std::vector<Span>& spans);
  Region finish() { return std::move(region_); }

 private:
  Region region_;
  std::size_t lastBandStart_ = 0;  // index of the first rectangle of the last band
};

}  // namespace gdi
