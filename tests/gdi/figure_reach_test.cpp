// A wide pen's figure seen through a small surface is the same figure seen through
// a large one. On the small surface the figure is cut to what the pen can reach of
// it (outlines traced only near the surface, dots and bands skipped when they are
// too far, rows already full left alone); on the large one nothing is cut. Figures
// lie with their outline about half a pen width from the small surface, where a
// reach taken too short would lose pixels.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

constexpr int kSmallWidth = 9, kSmallHeight = 7;
// The small surface lies at this offset inside the large one, which holds every
// figure with its pen whole.
constexpr int kOffset = 300, kLargeSize = 2 * kOffset;

struct Figure {
  std::string name;
  int pen;
  std::function<void(gdi::DC&, int dx, int dy)> draw;  // drawn moved by (dx, dy)
};

std::vector<Figure> figures() {
  std::vector<Figure> out;
  std::mt19937 random(42);
  const int pens[] = {2, 3, 4, 7, 8, 13, 40, 41, 99};
  for (int i = 0; i < 400; ++i) {
    const int pen = pens[random() % std::size(pens)];
    const int reach = pen / 2 + int(random() % 7) - 3;  // the outline's distance from the surface
    const int size = 20 + int(random() % 200);
    // A box whose left, right, top or bottom edge lies `reach` outside the small surface.
    int left = int(random() % 40) - 20 - size / 2, top = int(random() % 30) - 15 - size / 2;
    switch (random() % 4) {
      case 0: left = -reach - size; break;
      case 1: left = kSmallWidth + reach; break;
      case 2: top = -reach - size; break;
      default: top = kSmallHeight + reach; break;
    }
    const int corner = int(random() % 80);
    const bool ellipse = random() % 2 == 0;
    const std::string name = std::string(ellipse ? "ellipse" : "roundrect") + " " + std::to_string(size) + " at (" +
                             std::to_string(left) + ", " + std::to_string(top) + ") pen " + std::to_string(pen);
    out.push_back({name, pen, [=](gdi::DC& dc, int dx, int dy) {
                     if (ellipse)
                       dc.ellipse(left + dx, top + dy, left + size + dx, top + size * 2 / 3 + dy);
                     else
                       dc.roundRect(left + dx, top + dy, left + size + dx, top + size + dy, corner, corner / 2);
                   }});
  }
  return out;
}

TEST(FigureReach, SmallSurfaceShowsWhatALargeOneShowsThere) {
  for (const Figure& figure : figures()) {
    gdi::Surface small = *gdi::Surface::create(kSmallWidth, kSmallHeight, 0x00C0C0C0);
    gdi::Surface large = *gdi::Surface::create(kLargeSize, kLargeSize, 0x00C0C0C0);
    for (gdi::Surface* s : {&small, &large}) {
      gdi::DC dc(*s);
      dc.selectPen({0x00204080, figure.pen});
      dc.selectBrush(gdi::Brush::solid(0x0080C0FF));
      const int shift = s == &large ? kOffset : 0;
      figure.draw(dc, shift, shift);
    }
    int differing = 0;
    for (int y = 0; y < kSmallHeight; ++y)
      for (int x = 0; x < kSmallWidth; ++x) differing += small.at(x, y) != large.at(x + kOffset, y + kOffset);
    EXPECT_EQ(differing, 0) << figure.name;
  }
}

}  // namespace
