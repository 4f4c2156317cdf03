#pragma once
// Regions: sets of pixels described as y-x banded rectangles, with the shapes and
// set operations a window region needs. Values, not handles: copying is cheap
// enough for the sizes of controls, and nothing needs deleting.

#include <QRegion>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/gdi/geometry.h"

namespace gdi {

enum class FillMode { Alternate = 1, Winding = 2 };
enum class CombineMode { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

// Every pixel a region can hold.
inline constexpr Rect kWholePlane{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};

class Region {
 public:
  Region() = default;  // empty

  // The shapes, or only their part inside `within`. A region that is only ever
  // painted on one surface needs no more than the surface: limited to it, the work
  // and the size of the region follow the surface, not the shape's coordinates, and
  // set operations on such parts give the part of the result.
  static Region rect(int left, int top, int right, int bottom, const Rect& within = kWholePlane);
  static Region roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                          const Rect& within = kWholePlane);
  static Region ellipse(int left, int top, int right, int bottom, const Rect& within = kWholePlane);
  static Region polygon(std::span<const Point> points, FillMode mode, const Rect& within = kWholePlane);

  // CombineRgn: the result of `a` op `b` (Copy gives `a`).
  static Region combine(const Region& a, const Region& b, CombineMode mode);

  bool isEmpty() const { return rects_.empty(); }
  bool contains(int x, int y) const;
  Rect bounds() const;
  // Banded rectangles: sorted by top, then left; rectangles of one band share top and bottom.
  const std::vector<Rect>& rects() const { return rects_; }

  QRegion toQRegion() const;

  friend bool operator==(const Region&, const Region&) = default;

 private:
  std::vector<Rect> rects_;
  friend class RegionBuilder;
};

}  // namespace gdi
