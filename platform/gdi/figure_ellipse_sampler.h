#pragma once
// Outlines of ellipses too large to trace pixel by pixel. Tracing costs one step
// per pixel of the whole outline, which for a box of a billion pixels would never
// end. Instead the true ellipse is sampled: in steps of half a pixel where it
// passes through the window that matters (the surface and a margin), and in steps
// that grow with the distance from that window elsewhere, so the cost follows the
// visible part. Only huge figures take this way; their pixels are the true curve
// rounded, not those of the tracing.

#include "platform/gdi/figure_outline.h"
#include "platform/gdi/figure_path.h"

namespace gdi::figure {

// Boxes and corner ellipses up to this size are traced exactly.
inline constexpr std::int64_t kTraceLimit = std::int64_t(1) << 16;

// Appends the points of the ellipse centred on (cx, cy) with radii rx and ry, from
// angle `from` counterclockwise on the screen to `to` (radians, to >= from).
void sampleEllipse(double cx, double cy, double rx, double ry, double from, double to, const Box& window,
                   Path& out);

}  // namespace gdi::figure
