/*
 * Turns digits into seven-segment bit sets and those sets into strokes between a box's corners and
 * side midpoints. layoutNumber spaces equal boxes in a row centred on a point, and numberRegion
 * pairs the digits with them in order, gathering every digit's strokes into one region.
 */
#include "plates/generator/digit_glyphs.h"

namespace tintaro::plategen {

unsigned segmentsOfDigit(char digit) {
  switch (digit) {
    case '0': return kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft;
    case '1': return kUpperRight | kLowerRight;
    case '2': return kTop | kUpperRight | kMiddle | kLowerLeft | kBottom;
    case '3': return kTop | kUpperRight | kMiddle | kLowerRight | kBottom;
    case '4': return kUpperLeft | kMiddle | kUpperRight | kLowerRight;
    case '5': return kTop | kUpperLeft | kMiddle | kLowerRight | kBottom;
    case '6': return kTop | kUpperLeft | kMiddle | kLowerLeft | kLowerRight | kBottom;
    case '7': return kTop | kUpperRight | kLowerRight;
    case '8': return kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft | kMiddle;
    case '9': return kTop | kUpperRight | kLowerRight | kBottom | kUpperLeft | kMiddle;
    // Any other character lights no segment, so its box stays blank but still takes its place in
    // the row.
    default: return 0;
  }
}

Region segmentRegion(unsigned segments, const DigitBox& box) {
  const double left = box.topLeft.x, top = box.topLeft.y;
  const double right = left + box.width, bottom = top + box.height, middle = top + box.height / 2.0;
  struct Piece {
    Segment segment;
    Point from, to;
  };
  // The ends lie on the box's edges, so the strokes' thickness reaches halfStroke beyond the box
  // on every side.
  const Piece pieces[] = {
      {kTop, {left, top}, {right, top}},
      {kUpperRight, {right, top}, {right, middle}},
      {kLowerRight, {right, middle}, {right, bottom}},
      {kBottom, {left, bottom}, {right, bottom}},
      {kLowerLeft, {left, middle}, {left, bottom}},
      {kUpperLeft, {left, top}, {left, middle}},
      {kMiddle, {left, middle}, {right, middle}},
  };
  Region region;
  for (const Piece& piece : pieces)
    if (segments & piece.segment) region.strokes.push_back({{piece.from, piece.to}, box.halfStroke});
  return region;
}

std::vector<DigitBox> layoutNumber(std::size_t digitCount, Point centre, double width, double height,
                                   double halfStroke, double gap) {
  // Also keeps `digitCount - 1` below from wrapping round, as the count is unsigned.
  if (digitCount == 0) return {};
  // Three digits 8 wide with a gap of 5 span 3 × 8 + 2 × 5 = 34, so the first box starts 17 left
  // of the centre.
  const double total = static_cast<double>(digitCount) * width + static_cast<double>(digitCount - 1) * gap;
  std::vector<DigitBox> boxes;
  for (std::size_t i = 0; i < digitCount; ++i) {
    const double left = centre.x - total / 2.0 + static_cast<double>(i) * (width + gap);
    boxes.push_back({{left, centre.y - height / 2.0}, width, height, halfStroke});
  }
  return boxes;
}

Region numberRegion(std::string_view digits, const std::vector<DigitBox>& boxes) {
  Region region;
  // Digits beyond the last box are dropped, and so are boxes beyond the last digit.
  for (std::size_t i = 0; i < digits.size() && i < boxes.size(); ++i) {
    DigitBox box = boxes[i];
    // A one is only its right-hand strokes; move them to the middle of the cell.
    if (digits[i] == '1') box.topLeft.x -= box.width / 2.0;
    region.add(segmentRegion(segmentsOfDigit(digits[i]), box));
  }
  return region;
}

}  // namespace tintaro::plategen
