#pragma once

// What one test picture is made of: the dotted area, the colours of its ground,
// and its figure parts with the viewers each part is meant for.

#include "colour_space.h"
#include "region.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tintaro::plategen {

// The dots of a figure part take one of its colour families. On a mottled ground,
// family i of a part belongs with family i of the ground: a dot draws one family
// index and takes that family from whichever part (or the ground) it lies in.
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

struct PictureSpec {
  std::string name;  // file stem: "plate07", "shape2"
  int width = 300;
  int height = 300;
  DotLayout layout = DotLayout::Disc;
  std::vector<colour::LinearRgb> groundFamilies;
  std::vector<FigurePart> parts;
  std::vector<Point> crossMarks;  // the X marks at the ends of a path
  double lightnessJitter = 0.36;  // see DotJitter
  std::uint64_t seed = 1;
};

}  // namespace tintaro::plategen
