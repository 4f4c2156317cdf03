/*
 * Draws polygon outlines from a PolygonOutline whose points are relative to the button's size and
 * resolved with at(w, h). The region and focus vertices go into the button's two vertex buffers,
 * while the border and the strokes become polylines drawn directly. drawPolygonOutline runs
 * region, border, strokes and focus in that order; a renderer can also call the steps one by one
 * to add its own pixels in between.
 */
#include "controls/tombol_tarvex/shapes/polygon_outline.h"

#include <span>

#include "controls/tombol_tarvex/shapes/stroke_drawing.h"

namespace tombol_tarvex {

namespace {

// Fills the first vertices of `buffer` with `path` at the button's size; returns them.
std::span<const gdi::Point> fillVertices(VertexBuffer& buffer, const size_relative::Path& path, int w, int h) {
  std::size_t n = 0;
  for (const size_relative::CoordPoint& p : path) {
    // A path longer than the buffer (seven points) is cut off at the buffer's size instead of
    // writing past it.
    if (n == buffer.size()) break;
    buffer[n++] = p.at(w, h);
  }
  return {buffer.data(), n};
}

Figure polylineOf(const size_relative::Path& path, int w, int h) {
  Figure f;
  // The figure's default kind is Polyline, and addPoint asserts if a path has more than eight
  // points.
  for (const size_relative::CoordPoint& p : path) f.addPoint(p.at(w, h));
  return f;
}

// Each bevel variant shares the paths of its plain stroke, and both Band2 variants share band2;
// InnerRing and any unnamed value end at innerRing.
const size_relative::Paths& pathsOf(const PolygonStrokes& s, Stroke stroke) {
  switch (stroke) {
    case Stroke::SunkenEdge:
    case Stroke::SunkenEdgeBevel:
      return s.sunkenEdge;
    case Stroke::SunkenInner:
      return s.sunkenInner;
    case Stroke::RaisedShadow:
      return s.raisedShadow;
    case Stroke::RaisedEdge:
    case Stroke::RaisedEdgeBevel:
      return s.raisedEdge;
    case Stroke::FlatShadow:
      return s.flatShadow;
    case Stroke::FlatHighlight:
      return s.flatHighlight;
    case Stroke::PressedHighlight:
      return s.pressedHighlight;
    case Stroke::Band1:
      return s.band1;
    case Stroke::Band2Hover:
    case Stroke::Band2Focus:
      return s.band2;
    case Stroke::Band3:
      return s.band3;
    case Stroke::Band4:
      return s.band4;
    case Stroke::Band5:
      return s.band5;
    case Stroke::InnerRing:
      break;
  }
  return s.innerRing;
}

}  // namespace

void setPolygonRegion(OutlineTarget& target, const PolygonOutline& outline) {
  const auto vertices = fillVertices(target.shapePoints, outline.region, target.width(), target.height());
  // The window keeps the region; the next repaint's region replaces it.
  target.surface.setWindowRegion(target.regionMemo.regionOf(vertices), true);
}

void drawPolygonBorder(OutlineTarget& target, const PolygonOutline& outline) {
  drawFigure(target.surface.hdc(), polylineOf(outline.border, target.width(), target.height()));
}

bool drawPolygonStrokes(OutlineTarget& target, const PolygonOutline& outline) {
  const int w = target.width();
  const int h = target.height();
  // The lambda captures w and h by reference and runs only while drawStyleStrokes runs; the
  // returned bool tells whether strokes were drawn.
  return drawStyleStrokes(target, styleStrokes(target, outline.restingBevelOrder), [&](Stroke stroke) {
    FigureList figures;
    // Each path becomes one figure, and FigureList holds six, so a stroke can have at most six
    // paths.
    for (const size_relative::Path& path : pathsOf(outline.strokes, stroke)) figures.add(polylineOf(path, w, h));
    return figures;
  });
}

bool drawPolygonFocusOutline(OutlineTarget& target, const PolygonOutline& outline) {
  // When no focus outline is wanted, the focus buffer is left untouched and false is returned.
  if (!wantsFocusOutline(target)) return false;
  const auto vertices = fillVertices(target.focusPoints, outline.focus, target.width(), target.height());
  Figure polygon;
  // A Polygon closes itself, so the focus vertices need not repeat their first point, while the
  // border path does repeat it.
  polygon.kind = Figure::Kind::Polygon;
  for (const gdi::Point& p : vertices) polygon.addPoint(p);
  return drawFocusOutline(target, {polygon});
}

// The results of the stroke and focus steps are not used here.
void drawPolygonOutline(OutlineTarget& target, const PolygonOutline& outline) {
  setPolygonRegion(target, outline);
  drawPolygonBorder(target, outline);
  drawPolygonStrokes(target, outline);
  drawPolygonFocusOutline(target, outline);
}

}  // namespace tombol_tarvex
