// Pen figures: what the drawing state does to them, pens and brushes that draw
// nothing, tiny surfaces, and coordinates from anywhere in the 32-bit range. The
// pixel rules themselves are pinned by the reference pictures in
// tests/gdi/fixtures/figures.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/figure_pen.h"
#include "tests/support/picture_difference.h"

namespace {

using gdi::DC;
using gdi::Point;
using gdi::Surface;

constexpr gdi::ColorRef kWhite = 0x00FFFFFF;
constexpr gdi::ColorRef kInk = 0x00C00000;
constexpr gdi::ColorRef kPaint = 0x0000C000;

Surface blank(int width, int height) { return *Surface::create(width, height, kWhite); }

std::vector<Point> pixelsOf(const Surface& surface, gdi::ColorRef color) {
  std::vector<Point> found;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (gdi::fromPixel(surface.at(x, y)) == color) found.push_back({x, y});
  return found;
}

TEST(PenPosition, LineToMovesThePositionAndPolylineLeavesIt) {
  Surface surface = blank(20, 20);
  DC dc(surface);
  dc.moveTo(1, 1);
  dc.lineTo(5, 1);
  EXPECT_EQ(dc.currentPosition(), (Point{5, 1}));
  const std::vector<Point> points{{2, 10}, {12, 10}, {12, 15}};
  EXPECT_TRUE(dc.polyline(points));
  EXPECT_EQ(dc.currentPosition(), (Point{5, 1}));
  dc.lineTo(5, 4);  // continues from (5, 1), not from the polyline's end
  EXPECT_EQ(gdi::fromPixel(surface.at(5, 2)), 0x000000u);
}

// A polyline paints what the same moves and lines paint.
TEST(PenPosition, PolylineEqualsMoveAndLines) {
  const std::vector<std::vector<Point>> cases{
      {{1, 1}, {18, 7}},
      {{3, 17}, {3, 2}, {15, 9}, {-5, 30}},
      {{10, 10}, {10, 10}, {11, 10}},
  };
  for (const auto& points : cases) {
    Surface byPolyline = blank(20, 20);
    Surface byLines = blank(20, 20);
    DC a(byPolyline);
    DC b(byLines);
    for (int width : {1, 2}) {
      a.selectPen({kInk, width});
      b.selectPen({kInk, width});
      a.polyline(points);
      b.moveTo(points[0].x, points[0].y);
      for (std::size_t i = 1; i < points.size(); ++i) b.lineTo(points[i].x, points[i].y);
      EXPECT_TRUE(test_support::samePicture(byPolyline, byLines))
          << "pen width " << width << ", " << points.size() << " points";
    }
  }
}

TEST(PenPosition, TooFewPointsAreRefused) {
  Surface surface = blank(8, 8);
  DC dc(surface);
  const std::vector<Point> one{{2, 2}};
  EXPECT_FALSE(dc.polyline(one));
  EXPECT_FALSE(dc.polygon(one));
  EXPECT_FALSE(dc.polygon({}));
  EXPECT_TRUE(pixelsOf(surface, 0).empty());
}

TEST(PenWidth, ZeroIsOnePixel) {
  Surface thin = blank(30, 30);
  Surface zero = blank(30, 30);
  DC a(thin);
  DC b(zero);
  b.selectPen({0x000000, 0});
  for (DC* dc : {&a, &b}) {
    dc->moveTo(2, 3);
    dc->lineTo(27, 19);
    dc->ellipse(4, 4, 26, 20);
    dc->arc(1, 1, 29, 29, 0, 0, 29, 29);
  }
  EXPECT_TRUE(test_support::samePicture(thin, zero));
}

// Every figure with the null pen: no outline, and the brush alone fills the inside
// of the closed ones exactly where it fills with a pen (the pen then covers the edge).
struct Figure {
  const char* name;
  std::function<void(DC&)> draw;
  bool closed;
};

std::vector<Figure> allFigures() {
  return {
      {"line", [](DC& dc) { dc.moveTo(2, 2); dc.lineTo(27, 20); }, false},
      {"polyline", [](DC& dc) { const std::vector<Point> p{{1, 1}, {28, 5}, {3, 25}}; dc.polyline(p); }, false},
      {"arc", [](DC& dc) { dc.arc(2, 2, 28, 24, 28, 2, 2, 24); }, false},
      {"polygon", [](DC& dc) { const std::vector<Point> p{{3, 3}, {27, 8}, {10, 26}}; dc.polygon(p); }, true},
      {"rectangle", [](DC& dc) { dc.rectangle(3, 4, 25, 22); }, true},
      {"roundRect", [](DC& dc) { dc.roundRect(3, 4, 25, 22, 9, 7); }, true},
      {"ellipse", [](DC& dc) { dc.ellipse(3, 4, 25, 22); }, true},
  };
}

TEST(NullObjects, NullPenDrawsNoOutline) {
  for (const Figure& figure : allFigures()) {
    Surface surface = blank(30, 30);
    DC dc(surface);
    dc.selectPen({kInk, 1, true});
    figure.draw(dc);
    EXPECT_TRUE(pixelsOf(surface, kInk).empty()) << figure.name;
  }
}

TEST(NullObjects, BrushFillsTheInsideWithOrWithoutPen) {
  for (const Figure& figure : allFigures()) {
    if (!figure.closed) continue;
    Surface withPen = blank(30, 30);
    Surface nullPen = blank(30, 30);
    DC a(withPen);
    DC b(nullPen);
    a.selectPen({kInk, 1});
    b.selectPen({kInk, 1, true});
    a.selectBrush(gdi::Brush::solid(kPaint));
    b.selectBrush(gdi::Brush::solid(kPaint));
    figure.draw(a);
    figure.draw(b);
    const std::vector<Point> filled = pixelsOf(nullPen, kPaint);
    EXPECT_FALSE(filled.empty()) << figure.name;
    // Every filled pixel of the pen-drawn figure is also filled without the pen.
    for (const Point& p : pixelsOf(withPen, kPaint))
      EXPECT_EQ(gdi::fromPixel(nullPen.at(p.x, p.y)), kPaint) << figure.name << " at " << p.x << "," << p.y;
  }
}

TEST(NullObjects, NullBrushLeavesTheInsideAlone) {
  for (const Figure& figure : allFigures()) {
    Surface surface = blank(30, 30);
    DC dc(surface);
    dc.selectBrush({kPaint, true});
    figure.draw(dc);
    EXPECT_TRUE(pixelsOf(surface, kPaint).empty()) << figure.name;
  }
}

// Tiny and empty surfaces: every figure, every pen, nothing written out of bounds
// (the sanitizer build catches a stray write) and no crash.
TEST(TinySurfaces, EveryFigureOnEmptyOneAndTwoPixelSurfaces) {
  for (int size : {0, 1, 2}) {
    for (int width : {1, 2, 5}) {
      for (const Figure& figure : allFigures()) {
        Surface surface = size == 0 ? Surface() : blank(size, size);
        DC dc(surface);
        dc.selectPen({kInk, width});
        dc.selectBrush(gdi::Brush::solid(kPaint));
        figure.draw(dc);
        dc.ellipse(-1, -1, 2, 2);
        dc.arc(-3, -3, 4, 4, 0, 0, 0, 0);
      }
    }
  }
  Surface one = blank(1, 1);
  DC dc(one);
  dc.moveTo(-5, 0);
  dc.lineTo(5, 0);
  EXPECT_EQ(gdi::fromPixel(one.at(0, 0)), 0x000000u);
}

// Coordinates anywhere in the 32-bit range: each call must finish quickly (the work
// follows the visible part), stay inside the buffer and keep its arithmetic in range
// (the sanitizer build checks both).
struct FarCall {
  const char* name;
  std::function<void(DC&)> draw;
};

TEST(FarCoordinates, FiguresFromAnywhereInTheRange) {
  constexpr int kMin = INT_MIN;
  constexpr int kMax = INT_MAX;
  const std::vector<FarCall> calls{
      {"line across the range", [](DC& dc) { dc.moveTo(kMin, kMin); dc.lineTo(kMax, kMax); }},
      {"line from the far left", [](DC& dc) { dc.moveTo(-2000000000, 5); dc.lineTo(15, 7); }},
      {"polyline", [](DC& dc) { const std::vector<Point> p{{kMin, 0}, {kMax, 10}, {0, kMin}}; dc.polyline(p); }},
      {"polygon", [](DC& dc) { const std::vector<Point> p{{kMin, kMin}, {kMax, 20}, {10, kMax}}; dc.polygon(p); }},
      {"rectangle", [](DC& dc) { dc.rectangle(kMin, kMin, kMax, kMax); }},
      {"round rect", [](DC& dc) { dc.roundRect(kMin, kMin, kMax, kMax, kMax, kMax); }},
      {"round rect corners", [](DC& dc) { dc.roundRect(kMin, kMin, kMax, 30, kMin, 100); }},
      {"ellipse", [](DC& dc) { dc.ellipse(kMin, kMin, kMax, kMax); }},
      {"arc of a billion", [](DC& dc) { dc.arc(-1000000000, -1000000000, 50, 50, 0, 0, 0, 0); }},
      {"arc with far rays", [](DC& dc) { dc.arc(kMax, kMin, kMin, kMax, kMin, kMax, kMax, kMin); }},
  };
  for (int width : {1, 2, 7}) {
    for (const FarCall& call : calls) {
      Surface surface = blank(40, 30);
      DC dc(surface);
      dc.selectPen({kInk, width});
      dc.selectBrush(gdi::Brush::solid(kPaint));
      call.draw(dc);
      SUCCEED() << call.name;
    }
  }
}

// A far start point changes nothing in the visible part: a line clipped at the
// surface paints exactly the pixels of the same line drawn from its own start.
TEST(FarCoordinates, ClippedLineKeepsItsPixels) {
  Surface surface = blank(40, 30);
  DC dc(surface);
  dc.moveTo(-2000000000, 5);
  dc.lineTo(15, 7);
  // y = 5 + 2 * (x + 2e9) / 2000000015 stays within a hair of 7 over the surface.
  for (int x = 0; x < 15; ++x) EXPECT_EQ(gdi::fromPixel(surface.at(x, 7)), 0x000000u) << x;
  EXPECT_EQ(pixelsOf(surface, 0x000000).size(), 15u);
}

// The visible part of a huge ellipse lies on the true curve: an ellipse two
// billion wide whose top passes through row 10 paints row 10 across the surface.
TEST(FarCoordinates, HugeEllipseIsDrawnWhereItPasses) {
  Surface surface = blank(40, 30);
  DC dc(surface);
  dc.selectPen({kInk, 1});
  dc.ellipse(-2000000000 + 20, 10, 2000000000 + 20, 2000000000);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(gdi::fromPixel(surface.at(x, 10)), kInk) << x;
  EXPECT_EQ(pixelsOf(surface, kInk).size(), 40u);
}

// Pens wider than the widest drawn pen are drawn at that width, and reach no
// farther: the bottom of a huge arc crossing the surface is painted as with the
// widest pen, not left out because the curve was sampled finely far away.
TEST(FarCoordinates, OverwidePenDrawsHugeArcLikeTheWidestPen) {
  auto draw = [](int width) {
    Surface surface = blank(40, 30);
    DC dc(surface);
    dc.selectPen({kInk, width});
    // The whole ellipse, from its right end over the top first.
    dc.arc(-1000000, -200000, 1000000, 5, 2000000, -100000, 2000000, -100000);
    return surface.toImage();
  };
  const QImage widest = draw(gdi::figure::kMaxPenWidth);
  EXPECT_EQ(draw(1 << 20), widest);
  EXPECT_EQ(draw(INT_MAX), widest);
}

}  // namespace
