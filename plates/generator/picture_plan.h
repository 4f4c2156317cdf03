#pragma once

// What one test picture is made of: the dotted area, the colours of its ground,
// and its figure parts with the viewers each part is meant for.

#include "plates/colour/colour_space.h"
#include "plates/generator/dot_field.h"
#include "plates/generator/plate_region.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tintaro::plategen {

// The dots of a figure part take its colour families in turn, in a shuffled
// order, so each family has its share of the part's dots. On a mottled ground,
// family i of a part is the figure's version of family i of the ground.
struct FigurePart {
  std::string name;                             // "number", "shared", "path", ...
  Region region;
  std::vector<colour::LinearRgb> families;
  std::array<bool, 4> seenBy{};                 // normal, protan, deutan, mono
};

enum class DotLayout {
  Disc,       // a round plate on paper
  Rectangle,  // a field filling the picture, for the shapes test
};

struct PicturePlan {
  std::string name;  // file stem: "plate07", "shape2"
  int width = 300;
  int height = 300;
  DotLayout layout = DotLayout::Disc;
  std::vector<colour::LinearRgb> groundFamilies;
  std::vector<FigurePart> parts;
  std::vector<Point> crossMarks;  // the X marks at the ends of a path
  double lightnessJitter = 0.36;  // see DotJitter
  DotSizes dotSizes;
  std::uint64_t seed = 1;
};

}  // namespace tintaro::plategen
