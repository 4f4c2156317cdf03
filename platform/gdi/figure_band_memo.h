#pragma once
// The rows of a wide pen's slanted bands between nearby path points. A curve is a
// chain of short steps in a handful of directions, so one stroke meets the same few
// bands over and over; each is cut into rows once, relative to its segment's start,
// and then painted wherever it recurs. Cutting a band into rows does not depend on
// where it lies (its corners are whole pixels), so the rows are the same.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/figure_path.h"
#include "platform/gdi/figure_polygon_fill.h"

namespace gdi::figure {

class BandMemo {
 public:
  struct Row {
    std::int64_t y;  // relative to the segment's start
    std::int64_t left;
    std::int64_t right;
  };

  // Whether the band of a segment (dx, dy) is kept: only short steps are, which
  // bounds each entry's size.
  static bool keeps(std::int64_t dx, std::int64_t dy);

  // The rows of `band` (the corners of a segment (dx, dy) starting at `from`,
  // filled in alternate mode), relative to `from`.
  const std::vector<Row>& rowsOf(std::int64_t dx, std::int64_t dy, PathPoint from,
                                 const std::array<PathPoint, 4>& band, PolygonFiller& filler);

 private:
  struct Entry {
    std::int64_t dx;
    std::int64_t dy;
    std::vector<Row> rows;
  };
  std::vector<Entry> entries_;
};

}  // namespace gdi::figure
