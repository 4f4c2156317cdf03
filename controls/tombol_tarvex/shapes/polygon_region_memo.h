#pragma once
// The window region of a polygon outline, kept between repaints. A button repaints
// on every hover and press but changes its size or shape seldom, and building the
// region row by row costs more than the rest of a small outline; the region is built
// again only when its vertices change.

#include <span>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"

namespace tombol_tarvex {

class PolygonRegionMemo {
 public:
  // The winding-mode polygon region of `vertices`.
  const gdi::Region& regionOf(std::span<const gdi::Point> vertices);

 private:
  bool built_ = false;
  std::vector<gdi::Point> vertices_;
  gdi::Region region_;
};

}  // namespace tombol_tarvex
