#pragma once
// The one mechanism behind the outlines that are polygons (the diamond, the four
// triangles and the four arrows): a shape is nothing but a coordinate table, written
// in W and H (see size_relative.h), and these functions draw any such table.
//
// In order: the window region from the region's vertices (winding fill); the border
// polyline in the state's border colour; the strokes of the style table; last, when
// the style and state want it, the focus outline as a closed polygon.

#include "controls/tombol_tarvex/shapes/outline_target.h"
#include "controls/tombol_tarvex/shapes/size_relative.h"
#include "controls/tombol_tarvex/shapes/style_strokes.h"

namespace tombol_tarvex {

// Each stroke's polylines. The fields follow the letters of the outline tables.
struct PolygonStrokes {
  size_relative::Paths sunkenEdge;        // a (also style 1's a1)
  size_relative::Paths sunkenInner;       // b
  size_relative::Paths raisedShadow;      // c
  size_relative::Paths raisedEdge;        // d (also style 1's d1)
  size_relative::Paths flatShadow;        // e
  size_relative::Paths flatHighlight;     // f
  size_relative::Paths pressedHighlight;  // g
  size_relative::Paths band1;             // h1
  size_relative::Paths band2;             // h2 (the same in the hover and the focus band)
  size_relative::Paths band3;             // h3
  size_relative::Paths band4;             // h4
  size_relative::Paths band5;             // h5
  size_relative::Paths innerRing;         // i
};

struct PolygonOutline {
  size_relative::Path region;
  size_relative::Path border;
  PolygonStrokes strokes;
  size_relative::Path focus;
  RestingBevelOrder restingBevelOrder = RestingBevelOrder::ShadowFirst;
};

// All four steps, in order.
void drawPolygonOutline(OutlineTarget& target, const PolygonOutline& outline);

// The steps one by one, for an outline that adds steps of its own between them.
void setPolygonRegion(OutlineTarget& target, const PolygonOutline& outline);
void drawPolygonBorder(OutlineTarget& target, const PolygonOutline& outline);
// Returns whether any stroke was drawn.
bool drawPolygonStrokes(OutlineTarget& target, const PolygonOutline& outline);
// Returns whether the focus outline was drawn.
bool drawPolygonFocusOutline(OutlineTarget& target, const PolygonOutline& outline);

}  // namespace tombol_tarvex
