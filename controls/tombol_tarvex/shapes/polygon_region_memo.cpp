/*
 * Keeps one polygon region and builds it again only when the vertex list differs from the one it
 * was last built from.
 */
#include "controls/tombol_tarvex/shapes/polygon_region_memo.h"

#include <algorithm>

namespace tombol_tarvex {

const gdi::Region& PolygonRegionMemo::regionOf(std::span<const gdi::Point> vertices) {
  // The four-iterator std::equal also compares lengths, so a list that grows or shrinks counts as
  // changed; built_ forces the first build even when the list is empty.
  if (!built_ || !std::equal(vertices.begin(), vertices.end(), vertices_.begin(), vertices_.end())) {
    region_ = gdi::Region::polygon(vertices, gdi::FillMode::Winding);
    vertices_.assign(vertices.begin(), vertices.end());
    built_ = true;
  }
  return region_;
}

}  // namespace tombol_tarvex
