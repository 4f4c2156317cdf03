#pragma once

#include "plates/generator/picture_plan.h"

#include <vector>

namespace tintaro::plategen {

// The 38 plates of the full test followed by the 4 pictures of the shapes test,
// in catalogue order.
std::vector<PicturePlan> buildCatalogue();

}  // namespace tintaro::plategen
