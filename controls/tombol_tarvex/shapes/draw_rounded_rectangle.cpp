/*
 * Draws the rounded-rectangle outline: a rounded window region, a rounded border, then style
 * strokes made of straight polylines and corner arcs, and a focus outline inset four pixels.
 * Offsets near the top-left corner are fixed numbers (10, 16, 17) that fit the 16-pixel corner,
 * and offsets near the other corners are taken from w and h. roundedStroke is passed to
 * drawStyleStrokes through a lambda that captures the size.
 */
#include "controls/tombol_tarvex/shapes/draw_rounded_rectangle.h"

#include "controls/tombol_tarvex/shapes/stroke_drawing.h"

namespace tombol_tarvex {

namespace {

using P = gdi::Point;

// The top edge, the top-left corner and the left edge shared by a, a1, d and d1.
Figure topEdge(int w) { return Figure::polyline({P{10, 0}, P{w - 8, 0}}); }
// The arc's 17-pixel box covers the top-left corner and joins topEdge's start (10, 0) to
// leftEdge's start (0, 10).
Figure topLeftArc() { return Figure::arc(P{17, 17}, P{0, 0}, P{10, 0}, P{0, 10}); }
Figure leftEdge(int h) { return Figure::polyline({P{0, 10}, P{0, h - 10}}); }

// a, a1, d and d1 share the top edge, the top-left arc and the left edge; they differ only in the
// bottom-left arcs that follow.
FigureList roundedStroke(Stroke stroke, int w, int h) {
  switch (stroke) {
    case Stroke::SunkenEdge:
    case Stroke::RaisedEdge:
      return {topEdge(w), topLeftArc(), leftEdge(h),
              Figure::arc(P{17, h - 17}, P{0, h - 1}, P{-16, h - 16}, P{9, h - 1})};
    // The bevel adds a second arc whose box is one pixel smaller, so the bottom-left corner is two
    // pixels thick.
    case Stroke::SunkenEdgeBevel:
      return {topEdge(w), topLeftArc(), leftEdge(h),
              Figure::arc(P{17, h - 17}, P{0, h - 1}, P{-16, h - 16}, P{9, h}),
              Figure::arc(P{16, h - 16}, P{0, h - 2}, P{-16, h - 16}, P{8, h})};
    case Stroke::SunkenInner:
      return {Figure::polyline({P{10, 1}, P{w - 8, 1}}), Figure::arc(P{17, 17}, P{1, 1}, P{10, 1}, P{1, 10}),
              Figure::polyline({P{1, 10}, P{1, h - 10}}),
              Figure::arc(P{17, h - 16}, P{1, h - 2}, P{-16, h - 16}, P{9, h - 1})};
    case Stroke::RaisedShadow:
      // RaisedShadow and FlatShadow cover the same area and differ only in their corner size, 15
      // against 16.
      return {Figure::roundRect(P{0, 0}, P{w - 2, h - 2}, 15)};
    // Here the two bottom-left arcs differ only in their box's bottom row (h - 2 and h - 1), so
    // this corner is doubled in a different way from a1.
    case Stroke::RaisedEdgeBevel:
      return {topEdge(w), topLeftArc(), leftEdge(h),
              Figure::arc(P{17, h - 17}, P{0, h - 2}, P{-16, h - 16}, P{9, h - 1}),
              Figure::arc(P{17, h - 17}, P{0, h - 1}, P{-16, h - 16}, P{9, h - 1})};
    case Stroke::FlatShadow:
      return {Figure::roundRect(P{0, 0}, P{w - 2, h - 2}, 16)};
    case Stroke::FlatHighlight:
      return {Figure::roundRect(P{1, 1}, P{w - 1, h - 1}, 16)};
    case Stroke::PressedHighlight:
      return {Figure::arc(P{w - 17, h - 17}, P{w - 3, h - 3}, P{w - 10, h - 3}, P{w - 2, h - 10}),
              Figure::polyline({P{w - 9, h - 4}, P{8, h - 4}}), Figure::polyline({P{w - 4, 4}, P{w - 4, h - 9}})};
    case Stroke::Band1:
      return {Figure::arc(P{16, h - 17}, P{1, h - 2}, P{-17, h}, P{8, h - 1}),
              Figure::polyline({P{w - 8, h - 3}, P{8, h - 3}}),
              Figure::arc(P{w - 17, h - 17}, P{w - 2, h - 2}, P{w - 10, h - 2}, P{w - 1, h - 10})};
    case Stroke::Band2Hover:
    case Stroke::Band2Focus: {
      // The hover band ends its first arc one row higher than the focus band.
      const int arcEndY = stroke == Stroke::Band2Hover ? h - 1 : h;
      return {Figure::arc(P{17, h - 18}, P{1, h - 3}, P{-18, h}, P{10, arcEndY}),
              Figure::polyline({P{1, 6}, P{1, h - 8}}), Figure::polyline({P{w - 8, h - 4}, P{8, h - 4}}),
              Figure::arc(P{w - 17, h - 17}, P{w - 3, h - 3}, P{w - 10, h - 2}, P{w - 1, h - 10}),
              Figure::polyline({P{w - 3, 6}, P{w - 3, h - 8}})};
    }
    // Two vertical lines at x = 2 and x = w - 4 cover rows 7 to h - 7, and each top corner gets
    // two arcs one pixel apart.
    case Stroke::Band3:
      return {Figure::polyline({P{2, 7}, P{2, h - 7}}),
              Figure::polyline({P{w - 4, 7}, P{w - 4, h - 7}}),
              Figure::arc(P{17, 17}, P{1, 1}, P{8, 0}, P{0, 8}),
              Figure::arc(P{w - 17, 17}, P{w - 2, 1}, P{w - 1, 8}, P{w - 12, 1}),
              Figure::arc(P{w - 17, 17}, P{w - 3, 2}, P{w - 1, 8}, P{w - 12, 1}),
              Figure::arc(P{17, 17}, P{2, 2}, P{8, 0}, P{0, 8})};
    // Band4 ends at w - 7 and Band5 at w - 8, one column apart.
    case Stroke::Band4:
      return {Figure::polyline({P{10, 1}, P{w - 7, 1}})};
    case Stroke::Band5:
      return {Figure::polyline({P{10, 2}, P{w - 8, 2}})};
    // The inner ring sits one pixel inside the border and uses a corner two pixels smaller (14
    // against 16).
    case Stroke::InnerRing:
      return {Figure::roundRect(P{1, 1}, P{w - 2, h - 2}, 14)};
  }
  // A Stroke value outside the named cases draws nothing.
  return {};
}

}  // namespace

void DrawRoundedRectangle(OutlineTarget& target) {
  const int w = target.width();
  const int h = target.height();

  // The region's corner (15) is one pixel smaller than the border's (16).
  target.surface.setWindowRegion(gdi::Region::roundRect(0, 0, w, h, 15, 15), true);
  // The border ends at w - 1 and h - 1, which puts it on the outermost pixels inside the region.
  target.surface.hdc().roundRect(0, 0, w - 1, h - 1, 16, 16);

  drawStyleStrokes(target, [w, h](Stroke s) { return roundedStroke(s, w, h); });
  // The focus outline is inset four pixels, with a corner of 15.
  drawFocusOutline(target, {Figure::roundRect(P{4, 4}, P{w - 5, h - 5}, 15)});
}

}  // namespace tombol_tarvex
