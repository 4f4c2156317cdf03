#pragma once
// Draws a pen path with a solid pen.
//
// A one-pixel pen paints each segment as a one-pixel line without its end point.
// A wider pen is geometric: every point of the path gets a round dot of the pen's
// diameter (round joins and round end caps), and every segment a band of the pen's
// width: level and upright bands put half the width (rounded down) before the path
// and the rest after it, as the dots do; slanted bands are filled like a polygon.
// Parts far outside the surface are skipped.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/figure_band_memo.h"
#include "platform/gdi/figure_path.h"
#include "platform/gdi/figure_pen_dot.h"
#include "platform/gdi/figure_polygon_fill.h"
#include "platform/gdi/figure_stroke_coverage.h"
#include "platform/gdi/surface.h"

namespace gdi::figure {

// Wider pens are drawn this wide: it bounds the work and the dot's table, and no
// real drawing asks for more.
inline constexpr int kMaxPenWidth = 1 << 14;

class PenStroke {
 public:
  PenStroke(Surface& surface, std::uint32_t pixel, int width);

  // The segments between consecutive points, and from the last back to the first
  // when `closed`.
  void draw(std::span<const PathPoint> path, bool closed);

 private:
  void thinSegment(PathPoint from, PathPoint to);
  void wideDot(StrokeCoverage& coverage, PathPoint at);
  void wideSegment(StrokeCoverage& coverage, PathPoint from, PathPoint to);
  std::int64_t normalSpan(std::int64_t along, std::int64_t across) const;
  bool farOutside(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const;

  Surface& surface_;
  std::uint32_t pixel_;
  int width_;
  PolygonFiller filler_;
  BandMemo bands_;  // the short slanted bands this stroke has cut into rows
  std::shared_ptr<const PenDot> dot_;  // pens 3 or more pixels wide
};

}  // namespace gdi::figure
