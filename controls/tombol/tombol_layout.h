#pragma once
// Where the button's parts go: the focus box, the caption box (measured by the
// caption's own text), the picture spot beside, above, below or under the caption,
// and the window region of each drawing type. Pure geometry, in pixels; text is
// measured through a callback so that tests and tools can lay out without a surface.

#include <QString>

#include <cstdint>
#include <functional>

#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"

namespace gdi {
class DC;
}

namespace tombol {

// Picture positions relative to the caption.
enum PicturePosition : std::int32_t { kPictureLeft = 0, kPictureRight = 1, kPictureAbove = 2, kPictureBelow = 3,
                                      kPictureUnder = 4 };

// Measures `text` word-wrapped within `box` and returns the box widened or heightened
// to fit it (DrawText's calculation).
using MeasureText = std::function<gdi::Rect(const QString& text, const gdi::Rect& box)>;
// DrawText's word-wrapping calculation with the font selected into `dc`.
MeasureText measureWith(gdi::DC& dc);

struct TombolLayout {
  int width = 0;   // W: the client rectangle's right
  int height = 0;  // H: its bottom
  gdi::Rect focusBox;
  gdi::Rect captionBox;
  gdi::Rect pressedCaptionBox;
  int captionWidth = 0;
  int captionHeight = 0;
  // The picture spot: top-left corner and the normal picture's size.
  int picX = 0;
  int picY = 0;
  int picW = 0;
  int picH = 0;

  // Takes the new client size and the focus box that goes with the drawing type.
  void setClientSize(int w, int h, std::int32_t buttonType);
  // Lays the caption out for the picture position and then places the picture (when
  // the button has one).
  void layoutCaption(const QString& caption, std::int32_t picturePosition, bool hasPicture, const MeasureText& measure);
  void placePicture(const QString& caption, std::int32_t picturePosition);
};

// The focus box of a drawing type inside a W x H client rectangle.
gdi::Rect focusBoxFor(std::int32_t buttonType, int w, int h);

// The window region of a drawing type: the client rectangle with its corners cut to
// the type's outline, or the inscribed ellipse for type 13.
gdi::Region buildRegion(std::int32_t buttonType, int w, int h);

}  // namespace tombol
