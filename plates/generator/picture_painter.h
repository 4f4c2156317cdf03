#pragma once

#include "plates/generator/canvas.h"
#include "plates/generator/picture_plan.h"

#include <cstdint>
#include <vector>

namespace tintaro::plategen {

struct PaintedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> srgb;  // three bytes a pixel
  std::vector<Mask> partMasks;     // one per figure part, in the plan's order
  Mask groundMask{0, 0};
};

// Packs the dots, gives each its part's colour with jitter, and draws the
// picture and its masks. A mask holds the inner pixels of its dots: the
// anti-aliased rim, which blends with the paper, is left out.
PaintedPicture paintPicture(const PicturePlan& plan);

}  // namespace tintaro::plategen
