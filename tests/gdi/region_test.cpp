// Region rules that no reference picture shows: one canonical form for one pixel
// set, point queries and the Qt conversion agreeing with the rectangles, the set
// identities of CombineRgn, coordinates at the ends of the 32-bit range, and shapes
// built only inside a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"

namespace {

using gdi::CombineMode;
using gdi::Region;

Region ring(int w, int h, int c) {
  return Region::combine(Region::roundRect(0, 0, w + 1, h + 1, c, c), Region::roundRect(1, 1, w, h, c, c),
                         CombineMode::Xor);
}

std::vector<Region> sampleShapes() {
  const gdi::Point star[] = {{20, 2}, {32, 38}, {2, 15}, {38, 15}, {8, 38}};
  return {Region::rect(3, 4, 30, 20),
          Region::roundRect(0, 0, 40, 30, 15, 15),
          Region::ellipse(5, 2, 37, 29),
          Region::polygon(star, gdi::FillMode::Alternate),
          Region::polygon(star, gdi::FillMode::Winding),
          ring(35, 25, 10)};
}

bool rectsContain(const Region& r, int x, int y) {
  for (const gdi::Rect& rc : r.rects())
    if (x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom) return true;
  return false;
}

TEST(Region, PointQueryAndQtRegionAgreeWithTheRectangles) {
  for (const Region& r : sampleShapes()) {
    const QRegion q = r.toQRegion();
    for (int y = -2; y < 42; ++y)
      for (int x = -2; x < 42; ++x) {
        const bool expected = rectsContain(r, x, y);
        ASSERT_EQ(r.contains(x, y), expected) << x << ',' << y;
        ASSERT_EQ(q.contains(QPoint(x, y)), expected) << x << ',' << y;
      }
  }
}

TEST(Region, RectanglesAreBandedAndBandsAreMerged) {
  for (const Region& r : sampleShapes()) {
    const auto& rects = r.rects();
    for (std::size_t i = 1; i < rects.size(); ++i) {
      const gdi::Rect& a = rects[i - 1];
      const gdi::Rect& b = rects[i];
      if (a.top == b.top) {
        EXPECT_EQ(a.bottom, b.bottom);
        EXPECT_LT(a.right, b.left) << "rectangles of a band neither overlap nor touch";
      } else {
        EXPECT_GE(b.top, a.bottom);
      }
    }
  }
}

TEST(Region, EqualPixelSetsCompareEqual) {
  // A rectangle put together from pieces is the rectangle.
  const Region left = Region::rect(0, 0, 5, 10);
  const Region right = Region::rect(5, 0, 10, 10);
  const Region top = Region::rect(0, 0, 10, 4);
  const Region whole = Region::rect(0, 0, 10, 10);
  EXPECT_EQ(Region::combine(left, right, CombineMode::Or), whole);
  EXPECT_EQ(Region::combine(Region::combine(left, right, CombineMode::Or), top, CombineMode::Or), whole);
  EXPECT_EQ(Region::rect(10, 10, 0, 0), whole) << "a reversed rectangle is put in order";
}

TEST(Region, CombineFollowsTheSetIdentities) {
  const std::vector<Region> shapes = sampleShapes();
  for (const Region& a : shapes)
    for (const Region& b : shapes) {
      const Region both = Region::combine(a, b, CombineMode::And);
      const Region either = Region::combine(a, b, CombineMode::Or);
      const Region onlyA = Region::combine(a, b, CombineMode::Diff);
      const Region onlyB = Region::combine(b, a, CombineMode::Diff);
      EXPECT_EQ(Region::combine(a, b, CombineMode::Copy), a);
      EXPECT_EQ(Region::combine(a, b, CombineMode::Xor), Region::combine(onlyA, onlyB, CombineMode::Or));
      EXPECT_EQ(Region::combine(either, both, CombineMode::Diff), Region::combine(a, b, CombineMode::Xor));
      EXPECT_EQ(Region::combine(onlyA, both, CombineMode::Or), a);
      EXPECT_TRUE(Region::combine(a, a, CombineMode::Xor).isEmpty());
      EXPECT_EQ(Region::combine(a, Region(), CombineMode::Or), a);
      EXPECT_TRUE(Region::combine(a, Region(), CombineMode::And).isEmpty());
    }
}

TEST(Region, BoundsEncloseEveryRectangle) {
  EXPECT_EQ(Region().bounds(), gdi::Rect{});
  EXPECT_EQ(Region::roundRect(0, 0, 40, 30, 15, 15).bounds(), (gdi::Rect{0, 0, 39, 29}));
  EXPECT_EQ(ring(465, 403, 10).bounds(), (gdi::Rect{0, 0, 465, 403}));
  const gdi::Point tri[] = {{10, 0}, {20, 20}, {0, 20}};
  // The apex row is cut at a single point and stays empty.
  EXPECT_EQ(Region::polygon(tri, gdi::FillMode::Winding).bounds(), (gdi::Rect{1, 1, 20, 20}));
}

TEST(Region, TooFewPolygonPointsGiveAnEmptyRegion) {
  const gdi::Point two[] = {{0, 0}, {10, 10}};
  EXPECT_TRUE(Region::polygon(two, gdi::FillMode::Winding).isEmpty());
  EXPECT_TRUE(Region::polygon({}, gdi::FillMode::Alternate).isEmpty());
}

TEST(Region, ExtremeCoordinatesFinishAndFillOnlyTheSurface) {
  constexpr int lo = INT32_MIN, hi = INT32_MAX;
  const gdi::Point hugeTriangle[] = {{lo, lo}, {hi, 0}, {0, hi}};
  const std::vector<Region> shapes = {
      Region::rect(lo, lo, hi, hi),
      Region::roundRect(lo, lo, hi, hi, hi, hi),
      Region::roundRect(lo, lo, hi, hi, lo, lo),
      Region::ellipse(lo, lo, hi, hi),
      Region::ellipse(hi, hi, lo, lo),
      Region::polygon(hugeTriangle, gdi::FillMode::Winding),
  };
  for (const Region& r : shapes) {
    EXPECT_FALSE(r.isEmpty());
    for (const gdi::Rect& rc : r.rects()) EXPECT_FALSE(rc.isEmpty());
    gdi::Surface s = *gdi::Surface::create(8, 8);
    gdi::DC dc(s);
    EXPECT_TRUE(dc.fillRgn(r, 0x00000000));
    const Region both = Region::combine(r, ring(8, 8, 3), CombineMode::Xor);
    EXPECT_FALSE(both.isEmpty());
  }
  // A zero-width box covers the column left of it, which at the left end of the
  // range does not exist.
  EXPECT_TRUE(Region::roundRect(lo, 0, lo, 5, 3, 3).isEmpty());
  EXPECT_EQ(Region::roundRect(7, 0, 7, 5, 3, 3), Region::rect(6, 0, 7, 4));
}

// A shape built inside a bound is the shape cut to the bound. Huge corners are
// found row by row by skipping along their walk instead of tracing it, so the
// cases put a few rows of the bound across corners of every size and shape: tips,
// sides, the middle row, narrow corners whose tips stay uncovered.
struct BoundedShape {
  std::string name;
  std::function<Region(const gdi::Rect& within)> make;
};

std::vector<BoundedShape> boundedShapes() {
  constexpr int lo = INT32_MIN, hi = INT32_MAX;
  std::vector<BoundedShape> shapes = {
      {"huge ellipse", [](const gdi::Rect& w) { return Region::ellipse(lo, lo, hi, hi, w); }},
      {"largest corner", [](const gdi::Rect& w) { return Region::ellipse(0, 0, 1 << 17, 1 << 17, w); }},
      {"flat corner", [](const gdi::Rect& w) { return Region::ellipse(0, 0, 1 << 17, 9, w); }},
      {"narrow corner", [](const gdi::Rect& w) { return Region::roundRect(0, 0, 40, 90000, 3, 90000, w); }},
      {"narrow tall ellipse", [](const gdi::Rect& w) { return Region::ellipse(0, 0, 5, 70001, w); }},
      {"huge triangle",
       [](const gdi::Rect& w) {
         const gdi::Point triangle[] = {{lo, lo}, {hi, 0}, {0, hi}};
         return Region::polygon(triangle, gdi::FillMode::Winding, w);
       }},
  };
  std::mt19937 random(18);
  for (int i = 0; i < 60; ++i) {
    const int w = int(3 + random() % 4000), h = int(3 + random() % 4000);
    const int ew = int(random() % (w + 8)), eh = int(random() % (h + 8));
    shapes.push_back({"corner " + std::to_string(ew) + "x" + std::to_string(eh) + " in " + std::to_string(w) + "x" +
                          std::to_string(h),
                      [=](const gdi::Rect& within) { return Region::roundRect(0, 0, w, h, ew, eh, within); }});
  }
  return shapes;
}

TEST(Region, ShapesInsideABoundAreTheShapesCutToIt) {
  std::mt19937 random(7);
  for (const BoundedShape& shape : boundedShapes()) {
    const Region whole = shape.make(gdi::kWholePlane);
    const gdi::Rect box = whole.isEmpty() ? gdi::Rect{0, 0, 20, 20} : whole.bounds();
    for (int i = 0; i < 40; ++i) {
      // A few rows and columns at any distance from an edge of the shape (the
      // corners are there), once all of it.
      auto fromAnEdge = [&](std::int64_t first, std::int64_t end) {
        const std::int64_t distance = std::int64_t(random() % (std::uint64_t(1) << (random() % 19))) - 1;
        return random() % 2 == 0 ? first + distance : end - 1 - distance;
      };
      const std::int64_t y = fromAnEdge(box.top, box.bottom);
      const std::int64_t x = fromAnEdge(box.left, box.right);
      gdi::Rect within = box;
      if (i > 0) {
        within.top = int(std::max<std::int64_t>(y - 1 - i % 4, INT32_MIN));
        within.bottom = int(std::min<std::int64_t>(y + 2, INT32_MAX));
      }
      if (i % 2 == 1) {  // and a few columns
        within.left = int(std::max<std::int64_t>(x - 3, INT32_MIN));
        within.right = int(std::min<std::int64_t>(x + 4 + i, INT32_MAX));
      }
      EXPECT_EQ(shape.make(within), Region::combine(whole, Region::rect(within.left, within.top, within.right,
                                                                          within.bottom), CombineMode::And))
          << shape.name << " within " << within;
    }
  }
}

}  // namespace
