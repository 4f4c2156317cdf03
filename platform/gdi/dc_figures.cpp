// Pen figures: lines, polylines, polygons, rectangles, rounded rectangles, ellipses, arcs.
// (First cut: declared, not drawn yet.)
#include "platform/gdi/dc.h"

namespace gdi {

bool DC::lineTo(int x, int y) { position_ = {x, y}; return false; }
bool DC::polyline(std::span<const Point>) { return false; }
bool DC::polygon(std::span<const Point>) { return false; }
bool DC::rectangle(int, int, int, int) { return false; }
bool DC::roundRect(int, int, int, int, int, int) { return false; }
bool DC::ellipse(int, int, int, int) { return false; }
bool DC::arc(int, int, int, int, int, int, int, int) { return false; }

}  // namespace gdi
