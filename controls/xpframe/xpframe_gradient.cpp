#include "controls/xpframe/xpframe_gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/gdi/rounding.h"

namespace xpframe {

namespace {

// The line set of one gradient: line k runs from (startX(k), startY(k)) to
// (endX(k), endY(k)); colours are taken from `firstIndex` stepping by `indexStep`.
struct LinePlan {
  bool steep = false;
  std::int64_t offset = 0;     // how far the first line starts outside the area
  std::int64_t lastIndex = 0;  // m: lines 0..m, colour entries 0..m
  int fixedFrom = 0;           // steep: start row; shallow: start column
  int fixedTo = 0;             // steep: end row; shallow: end column
  bool colourDescends = false;
};

// Whole degrees in 0..359; the remainder keeps the dividend's sign, so negative
// angles are brought up by one turn.
int normalisedAngle(float angleDegrees) {
  const std::int64_t whole = gdi::roundHalfEven(angleDegrees);
  std::int64_t a = whole % 360;
  if (a < 0) a += 360;
  return int(a);
}

// The last row or column of an extent. The smallest int has no int before it; lines
// from there are all off the surface, whether they start at it or one before.
int lastOf(int extent) { return extent == std::numeric_limits<int>::min() ? extent : extent - 1; }

LinePlan planLines(int width, int height, float angleDegrees) {
  const int a = normalisedAngle(angleDegrees);
  const int quadrant = a / 90;
  const bool oddQuadrant = quadrant % 2 == 1;
  // Held in single precision, as the colours' weights are.
  const float radians = float(a * std::atan(1.0) / 45.0);
  const double slope = std::fabs(std::tan(double(radians)));

  LinePlan plan;
  plan.steep = (a >= 45 && a < 135) || (a >= 225 && a < 315);
  if (plan.steep) {
    plan.offset = radians == 0.0f ? 0 : gdi::roundHalfEven(double(height) / slope);
    plan.lastIndex = plan.offset + width - 1;
    plan.fixedFrom = oddQuadrant ? 0 : lastOf(height);
    plan.fixedTo = plan.fixedFrom != 0 ? -1 : height;
    plan.colourDescends = quadrant == 2 || quadrant == 3;
  } else {
    plan.offset = gdi::roundHalfEven(slope * double(width));
    plan.lastIndex = plan.offset + height - 1;
    plan.fixedFrom = oddQuadrant ? 0 : lastOf(width);
    plan.fixedTo = plan.fixedFrom != 0 ? -1 : width;
    plan.colourDescends = quadrant == 1 || quadrant == 2;
  }
  return plan;
}

// Line i's colour blends colour1 into colour2 by i / m, per channel. The weights t
// and u are single-precision values; the blend is summed in double precision, which
// holds it exactly, so only the final rounding to a whole channel value rounds.
gdi::ColorRef colourAt(std::int64_t i, std::int64_t lastIndex, gdi::ColorRef colour1, gdi::ColorRef colour2) {
  const float m = float(lastIndex);
  auto mix = [](int c1, int c2, float t, float u) { return gdi::roundHalfEven(double(c2) * t + double(c1) * u); };
  const float t = float(i) / m;
  const float u = 1.0f - t;
  return gdi::rgb(mix(gdi::redOf(colour1), gdi::redOf(colour2), t, u),
                  mix(gdi::greenOf(colour1), gdi::greenOf(colour2), t, u),
                  mix(gdi::blueOf(colour1), gdi::blueOf(colour2), t, u));
}

// The lines that can paint a pixel of a surface `across` pixels along the lines'
// moving axis and `along` pixels along their fixed axis. Line k runs from k - offset
// to k on the moving axis while it crosses fixedFrom..fixedTo, so on the surface's
// rows (or columns) it lies a fixed distance behind k: the lines that reach the
// surface are one run of k about as long as the surface is wide, however large the
// area. A pixel of margin on every side covers the rounding of the lines' pixels.
struct LineRange {
  std::int64_t first = 0;
  std::int64_t last = -1;
};
LineRange linesOnSurface(const LinePlan& plan, int across, int along) {
  LineRange range;
  const double span = double(plan.fixedTo) - double(plan.fixedFrom);
  if (span == 0 || across <= 0 || along <= 0) return range;
  // The part of every line within one pixel of the surface along the fixed axis.
  double s0 = (-2.0 - plan.fixedFrom) / span;
  double s1 = (double(along) + 1.0 - plan.fixedFrom) / span;
  if (s0 > s1) std::swap(s0, s1);
  s0 = std::max(s0, 0.0);
  s1 = std::min(s1, 1.0);
  if (s0 > s1) return range;
  // There the line is k - offset * (1 - s) on the moving axis.
  const double behind0 = double(plan.offset) * (1.0 - s0);
  const double behind1 = double(plan.offset) * (1.0 - s1);
  const double low = std::min(behind0, behind1) - 2.0;
  const double high = std::max(behind0, behind1) + 2.0 + double(across);
  range.first = std::max<std::int64_t>(0, std::int64_t(std::floor(low)));
  range.last = std::min<std::int64_t>(plan.lastIndex, std::int64_t(std::ceil(high)));
  return range;
}

// Coordinates beyond the 32-bit range cannot be drawn; they only occur for areas far
// larger than any surface, whose lines the surface clips anyway.
int clampToInt(std::int64_t v) {
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return int(v);
}

void drawLine(gdi::DC& dc, gdi::ColorRef colour, int x0, int y0, int x1, int y1) {
  const gdi::Pen previous = dc.selectPen(gdi::Pen{colour, 1, false});
  dc.moveTo(x0, y0);
  dc.lineTo(x1, y1);
  dc.selectPen(previous);
}

}  // namespace

bool gradientFillsArea(int width, int height, float angleDegrees) {
  const LinePlan plan = planLines(width, height, angleDegrees);
  return plan.offset == 0 && plan.lastIndex > 0 && plan.lastIndex < std::int64_t(std::numeric_limits<int>::max());
}

void drawGradient(gdi::DC& dc, int width, int height, gdi::ColorRef colour1, gdi::ColorRef colour2,
                  float angleDegrees) {
  const LinePlan plan = planLines(width, height, angleDegrees);
  if (plan.lastIndex <= 0) throw GradientError("gradient has no colour steps");
  // Line indices must stay below the largest int, as the lines' coordinates do.
  if (plan.lastIndex >= std::int64_t(std::numeric_limits<int>::max()))
    throw GradientError("gradient has too many colour steps");

  const gdi::Surface& surface = dc.surface();
  const LineRange lines = plan.steep ? linesOnSurface(plan, surface.width(), surface.height())
                                     : linesOnSurface(plan, surface.height(), surface.width());
  for (std::int64_t k = lines.first; k <= lines.last; ++k) {
    const std::int64_t index = plan.colourDescends ? plan.lastIndex - k : k;
    const gdi::ColorRef colour = colourAt(index, plan.lastIndex, colour1, colour2);
    const int from = clampToInt(k - plan.offset);
    const int to = clampToInt(k);
    if (plan.steep)
      drawLine(dc, colour, from, plan.fixedFrom, to, plan.fixedTo);
    else
      drawLine(dc, colour, plan.fixedFrom, from, plan.fixedTo, to);
  }
}

}  // namespace xpframe
