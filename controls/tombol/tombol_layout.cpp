/*
 * Works out the button's geometry in pixels: the focus box and window region for each drawing
 * type, the caption box measured through a callback and centred in the room beside the picture,
 * and the picture's spot next to that caption. setClientSize must run before layoutCaption, which
 * reads width and height. placePicture reads the centred captionBox, so layoutCaption calls it
 * last. An unknown picture position leaves the previous caption box or picture spot in place.
 */
#include "controls/tombol/tombol_layout.h"

#include <initializer_list>

#include "platform/gdi/dc.h"

namespace tombol {

namespace {

// Shrinks every side by `by`: inset({0,0,100,30}, 4) gives {4,4,96,26}.
gdi::Rect inset(gdi::Rect r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }
gdi::Rect moved(gdi::Rect r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Cuts each listed pixel out of the region as a 1x1 rectangle, which is how corners are rounded
// off.
gdi::Region withoutPixels(gdi::Region region, std::initializer_list<gdi::Point> pixels) {
  for (const gdi::Point p : pixels)
    region = gdi::Region::combine(region, gdi::Region::rect(p.x, p.y, p.x + 1, p.y + 1), gdi::CombineMode::Diff);
  return region;
}

// Caption text is trimmed of spaces only (not of other white space) before it is
// judged empty.
bool blankCaption(const QString& caption) {
  for (const QChar c : caption)
    if (c != u' ') return false;
  return true;
}

}  // namespace

// The lambda holds `dc` by reference, so the DC must outlive the returned MeasureText.
MeasureText measureWith(gdi::DC& dc) {
  return [&dc](const QString& text, const gdi::Rect& box) {
    gdi::Rect measured = box;
    dc.drawText(text, measured, gdi::dt::kCalcRect | gdi::dt::kWordBreak);
    return measured;
  };
}

// Types 7 to 13 inset by 3, type 14 insets by 5 and shifts one pixel right and down, and every
// other type insets by 4; an 80x24 type 14 gives {6,6,76,20}.
gdi::Rect focusBoxFor(std::int32_t buttonType, int w, int h) {
  const gdi::Rect client{0, 0, w, h};
  if (buttonType >= 7 && buttonType <= 13) return inset(client, 3);
  if (buttonType == 14) return moved(inset(client, 5), 1, 1);
  return inset(client, 4);
}

gdi::Region buildRegion(std::int32_t buttonType, int w, int h) {
  const gdi::Region whole = gdi::Region::rect(0, 0, w, h);
  // r and b are the last pixel column and row, because a region rectangle's right and bottom are
  // exclusive.
  const int r = w - 1, b = h - 1;
  switch (buttonType) {
    case 1:
    case 14:
      // Types 1 and 14 lose one pixel per corner, type 5 only the bottom-left and top-right, and
      // types 3 and 4 an L of three pixels per corner.
      return withoutPixels(whole, {{0, 0}, {r, 0}, {0, b}, {r, b}});
    case 5:
      return withoutPixels(whole, {{0, b}, {r, 0}});
    case 3:
    case 4:
      return withoutPixels(whole, {{0, 0}, {1, 0}, {0, 1}, {r, 0}, {r - 1, 0}, {r, 1},
                                   {0, b}, {1, b}, {0, b - 1}, {r, b}, {r - 1, b}, {r, b - 1}});
    case 13:
      return gdi::Region::ellipse(0, 0, w, h);
    default:
      return whole;
  }
}

void TombolLayout::setClientSize(int w, int h, std::int32_t buttonType) {
  width = w;
  height = h;
  focusBox = focusBoxFor(buttonType, w, h);
}

void TombolLayout::layoutCaption(const QString& caption, std::int32_t picturePosition, bool hasPicture,
                                 const MeasureText& measure) {
  const int w = width, h = height;
  gdi::Rect start = captionBox;  // an unknown position keeps the previous box
  switch (picturePosition) {
    case kPictureLeft: start = {picW + 1, 1, w - 2, h - 2}; break;
    case kPictureRight: start = {1, 1, w - picW - 2, h - 2}; break;
    case kPictureAbove: start = {1, picH + 1, w - 2, h - 2}; break;
    case kPictureBelow: start = {1, 1, w - 2, h - picH - 2}; break;
    case kPictureUnder: start = {1, 1, w - 2, h - 2}; break;
    default: break;
  }
  // The measured box keeps the start box's top-left and grows or shrinks to fit the wrapped text.
  const gdi::Rect measured = measure(caption, start);
  captionBox = measured;
  captionWidth = int(measured.width());
  captionHeight = int(measured.height());

  // Centre the measured box in what is left beside the picture (C++ division
  // truncates toward zero, as the layout always has).
  int dx = 0, dy = 0;
  switch (picturePosition) {
    case kPictureRight:
      // For the picture on the right, its width and a 4-pixel gap are left out of the centring:
      // with w=100, picW=16 and measured.right=40, dx=(100-40-16-4)/2=20.
      dx = (w - measured.right - picW - 4) / 2;
      dy = (h - measured.bottom) / 2;
      break;
    case kPictureBelow:
      dx = (w - measured.right) / 2;
      dy = (h - measured.bottom - picH - 4) / 2;
      break;
    case kPictureLeft:
    case kPictureAbove:
    case kPictureUnder:
      dx = (w - measured.right) / 2;
      dy = (h - measured.bottom) / 2;
      break;
    default: break;
  }
  captionBox = moved(captionBox, dx, dy);
  // The pressed caption box is the centred box moved one pixel right and down.
  pressedCaptionBox = moved(captionBox, 1, 1);
  if (hasPicture) placePicture(caption, picturePosition);
}

void TombolLayout::placePicture(const QString& caption, std::int32_t picturePosition) {
  // With a caption of spaces only, or with the picture under the caption, the picture is centred
  // on the whole client area: w=80 and picW=16 give picX=32.
  if (blankCaption(caption) || picturePosition == kPictureUnder) {
    picX = (width - picW) / 2;
    picY = (height - picH) / 2;
    return;
  }
  switch (picturePosition) {
    case kPictureLeft:
      // Beside the caption the gap is 4 pixels; above and below it is 2.
      picX = captionBox.left - picW - 4;
      picY = (height - picH) / 2;
      break;
    case kPictureRight:
      picX = captionBox.right + 4;
      picY = (height - picH) / 2;
      break;
    case kPictureAbove:
      picX = (width - picW) / 2;
      picY = captionBox.top - picH - 2;
      break;
    case kPictureBelow:
      picX = (width - picW) / 2;
      picY = captionBox.bottom + 2;
      break;
    default: break;  // the spot stays where it was
  }
}

}  // namespace tombol
