// Pen figures: lines, polylines, polygons, rectangles, rounded rectangles, ellipses
// and arcs. Each figure becomes a pen path (figure_outline.h); closed figures are
// filled with the brush first, by the polygon rule on that same path, and the pen
// draws the path over the fill.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/figure_clipped_outline.h"
#include "platform/gdi/figure_ellipse_sampler.h"
#include "platform/gdi/figure_outline.h"
#include "platform/gdi/figure_path.h"
#include "platform/gdi/figure_pen.h"
#include "platform/gdi/figure_polygon_fill.h"

namespace gdi {

namespace {

// The area whose pixels a figure can change: the surface and a margin for the pen
// as it is drawn (a pen wider than the widest drawn pen reaches no farther). Huge
// curves are sampled finely throughout this area, so a margin sized by an
// undrawable pen width would spend the samples far away and leave the curve
// unfinished where it crosses the surface.
figure::Box window(const Surface& surface, const Pen& pen) {
  const std::int64_t margin = std::int64_t(std::clamp(pen.width, 1, figure::kMaxPenWidth)) + 2;
  return {-margin, -margin, surface.width() + margin, surface.height() + margin};
}

// The area a traced outline keeps of itself: what its pen can reach from outside
// the surface (half its width, a pixel of a band's rounding, and one to spare),
// never under the three pixels round the surface that the clipped outline needs.
// The widest pen round a small surface keeps its reach, not twice that.
figure::Box reach(const Surface& surface, const Pen& pen) {
  const std::int64_t margin = std::int64_t(std::clamp(pen.width, 1, figure::kMaxPenWidth)) / 2 + 3;
  return {-margin, -margin, surface.width() + margin, surface.height() + margin};
}

figure::Path toPath(std::span<const Point> points) {
  figure::Path path;
  path.reserve(points.size());
  for (const Point& p : points) path.push_back({p.x, p.y});
  return path;
}

// Brush first, then pen: the outline always lies on top of the fill.
void fillAndStroke(Surface& surface, const Pen& pen, const Brush& brush, FillMode mode,
                   const figure::Path& path) {
  if (!brush.null) figure::PolygonFiller().fill(surface, toPixel(brush.color), path, mode);
  if (!pen.null) figure::PenStroke(surface, toPixel(pen.color), pen.width).draw(path, true);
}

// A rounded rectangle or ellipse: the whole path, or for a large one crossing the
// surface's edge what of it can reach the surface (figure_clipped_outline.h).
void fillAndStroke(Surface& surface, const Pen& pen, const Brush& brush, const figure::Outline& outline) {
  if (outline.strokeEnds.empty()) {
    fillAndStroke(surface, pen, brush, FillMode::Alternate, outline.fill);
    return;
  }
  if (!brush.null) figure::PolygonFiller().fill(surface, toPixel(brush.color), outline.fill, FillMode::Alternate);
  if (pen.null) return;
  figure::PenStroke stroke(surface, toPixel(pen.color), pen.width);
  const std::span<const figure::PathPoint> points(outline.strokePoints);
  std::size_t begin = 0;
  for (const std::size_t end : outline.strokeEnds) {
    stroke.draw(points.subspan(begin, end - begin), false);
    begin = end;
  }
}

void roundedFigure(Surface& surface, const Pen& pen, const Brush& brush, const figure::Box& box,
                   std::int64_t ellipseWidth, std::int64_t ellipseHeight) {
  thread_local figure::Outline outline;  // kept for the capacity of its paths
  const bool sampled = figure::cornerExtent(ellipseWidth, box.width()) > figure::kTraceLimit ||
                       figure::cornerExtent(ellipseHeight, box.height()) > figure::kTraceLimit;
  const figure::Box area = sampled ? window(surface, pen) : reach(surface, pen);
  figure::roundRectOutline(box, ellipseWidth, ellipseHeight, area, surface.width(), surface.height(), outline);
  fillAndStroke(surface, pen, brush, outline);
}

}  // namespace

bool DC::lineTo(int x, int y) {
  const std::array<figure::PathPoint, 2> path{{{position_.x, position_.y}, {x, y}}};
  position_ = {x, y};
  if (!pen_.null) figure::PenStroke(*surface_, toPixel(pen_.color), pen_.width).draw(path, false);
  return true;
}

bool DC::polyline(std::span<const Point> points) {
  if (points.size() < 2) return false;
  if (!pen_.null) figure::PenStroke(*surface_, toPixel(pen_.color), pen_.width).draw(toPath(points), false);
  return true;
}

bool DC::polygon(std::span<const Point> points) {
  if (points.size() < 2) return false;
  fillAndStroke(*surface_, pen_, brush_, fillMode_, toPath(points));
  return true;
}

bool DC::rectangle(int left, int top, int right, int bottom) {
  figure::Path path;
  figure::rectanglePath(figure::Box::normalised(left, top, right, bottom), path);
  fillAndStroke(*surface_, pen_, brush_, FillMode::Alternate, path);
  return true;
}

bool DC::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  roundedFigure(*surface_, pen_, brush_, figure::Box::normalised(left, top, right, bottom), ellipseWidth,
                ellipseHeight);
  return true;
}

bool DC::ellipse(int left, int top, int right, int bottom) {
  const figure::Box box = figure::Box::normalised(left, top, right, bottom);
  roundedFigure(*surface_, pen_, brush_, box, box.width(), box.height());
  return true;
}

bool DC::arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  if (pen_.null) return true;
  figure::Path path;
  figure::arcPath(figure::Box::normalised(left, top, right, bottom), {xs, ys}, {xe, ye},
                  window(*surface_, pen_), path);
  figure::PenStroke(*surface_, toPixel(pen_.color), pen_.width).draw(path, false);
  return true;
}

}  // namespace gdi
