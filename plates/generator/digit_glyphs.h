#pragma once

// Bold digits built from seven thick strokes with round ends, the way a
// segment display draws them. Because every digit is a set of segments, a
// transformation plate can colour the segments two digits share apart from the
// segments only one of them has.

#include "plates/generator/plate_region.h"

#include <string_view>

namespace tintaro::plategen {

enum Segment : unsigned {
  kTop = 1u << 0,
  kUpperRight = 1u << 1,
  kLowerRight = 1u << 2,
  kBottom = 1u << 3,
  kLowerLeft = 1u << 4,
  kUpperLeft = 1u << 5,
  kMiddle = 1u << 6,
};

unsigned segmentsOfDigit(char digit);  // '0'..'9'

struct DigitBox {
  Point topLeft;
  double width = 64;
  double height = 124;
  double halfStroke = 11;
};

Region segmentRegion(unsigned segments, const DigitBox& box);

// Boxes for a number of one or more digits centred on a point.
std::vector<DigitBox> layoutNumber(std::size_t digitCount, Point centre, double width, double height,
                                   double halfStroke, double gap);

// The digits of a number, one in each box. A one sits in the middle of its box.
Region numberRegion(std::string_view digits, const std::vector<DigitBox>& boxes);

}  // namespace tintaro::plategen
