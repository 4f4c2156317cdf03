#pragma once
// The pen paths of the curved and boxed figures, in the pixel coordinates of the
// surface. Every box is given by two corners in either order and is normalised
// first; its right and bottom edges are outside the figure.
//
// A quarter of an ellipse is traced by integer error-term stepping from the end of
// its horizontal axis towards the end of its vertical axis; the other quarters are
// mirror images of it within the box. Arcs pick the stretch of that same outline
// between the points whose direction from the centre is nearest the start and end
// rays, so an arc always lies exactly on the outline of the ellipse of its box.

#include <cstdint>

#include "platform/gdi/figure_path.h"

namespace gdi::figure {

struct Box {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  static Box normalised(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  std::int64_t width() const { return right - left; }
  std::int64_t height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
};

// The size of a rounded rectangle's corner ellipse along a side: the requested
// size without its sign, limited to the side.
inline std::int64_t cornerExtent(std::int64_t requested, std::int64_t side) {
  return requested < 0 ? (-requested < side ? -requested : side) : (requested < side ? requested : side);
}

// The closed path through the four corner pixels of a box (right and bottom
// edges excluded). Empty for an empty box.
void rectanglePath(const Box& box, Path& out);

// The closed path of a rounded rectangle: the corner ellipse is limited to the box;
// one narrower or lower than 3 pixels gives the plain rectangle. `window` is the
// area whose pixels matter (for huge corner ellipses, see figure_ellipse_sampler.h).
void roundRectPath(const Box& box, std::int64_t ellipseWidth, std::int64_t ellipseHeight, const Box& window,
                   Path& out);

// The open path of a counterclockwise arc of the ellipse inscribed in `box`, from
// the ray (centre -> start) to the ray (centre -> end). Equal rays give the whole
// ellipse.
void arcPath(const Box& box, PathPoint start, PathPoint end, const Box& window, Path& out);

}  // namespace gdi::figure
