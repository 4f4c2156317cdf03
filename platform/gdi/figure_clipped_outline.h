#pragma once
// The outline of a rounded rectangle or ellipse reduced to what can change pixels
// of the surface, for figures much larger than it. Tracing a whole outline costs a
// step per pixel of it, which a 60,000-pixel ellipse across a small surface would
// pay in full to paint a handful of pixels.
//
// Each traced quarter is walked only inside the window (the surface and the pen's
// margin) and one pixel around it. The pen needs nothing else: points outside the
// window and steps between them paint nothing, so the stroke is those stretches
// plus the four joins between the quarters (straight edges, which can cross the
// surface from far away). The brush needs every row's crossings, which for these
// paths (steps to a neighbour, level and upright edges) keep their place when every
// point is clamped to the surface and one pixel around it; the clamped stretches
// outside the window run along the border of that box, so each becomes its two ends
// and the corners of the box it turns round.

#include <cstdint>
#include <vector>

#include "platform/gdi/figure_outline.h"
#include "platform/gdi/figure_path.h"

namespace gdi::figure {

struct Outline {
  Path fill;  // closed; fills the surface like the whole outline
  // Open paths whose strokes together paint the surface like the whole outline's
  // stroke, one after the other, each ending before its index in `strokeEnds`.
  // None when `fill` is the whole outline and is stroked closed itself.
  Path strokePoints;
  std::vector<std::size_t> strokeEnds;
};

// The outline of roundRectPath(box, ellipseWidth, ellipseHeight, window), for a
// surface of width x height pixels lying in `window` with a margin of 3 or more.
void roundRectOutline(const Box& box, std::int64_t ellipseWidth, std::int64_t ellipseHeight, const Box& window,
                      std::int64_t width, std::int64_t height, Outline& out);

}  // namespace gdi::figure
