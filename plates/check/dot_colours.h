#pragma once

#include "plates/colour/colour_space.h"

#include <QImage>

#include <vector>

namespace tintaro::platecheck {

// The mean colour of every dot a mask marks: the mask's white pixels are split
// into 4-connected groups, one per dot, and each group's pixels of the picture
// are averaged in linear light. Groups smaller than `smallest` pixels are left out.
std::vector<colour::LinearRgb> dotColours(const QImage& picture, const QImage& mask, int smallest = 3);

}  // namespace tintaro::platecheck
