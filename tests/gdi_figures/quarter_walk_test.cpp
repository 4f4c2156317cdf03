// The resumable quarter walk against the plain walk stepped from its start: where
// it enters every row and every column, where it ends, for every small ellipse and
// for large ones of random sizes. Any difference would move pixels of every large
// ellipse and rounded rectangle that crosses the surface's edge.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/figure_ellipse_sampler.h"
#include "platform/gdi/figure_quarter_walk.h"

namespace {

using gdi::figure::PathPoint;
using gdi::figure::QuarterWalk;

std::vector<PathPoint> steppedWalk(std::int64_t width, std::int64_t height) {
  std::vector<PathPoint> points;
  for (QuarterWalk walk(width, height); !walk.done(); walk.step()) points.push_back(walk.point());
  return points;
}

// The first stepped point with y >= row and x <= column, or none.
std::string expectedEntry(const std::vector<PathPoint>& points, std::int64_t row, std::int64_t column) {
  for (const PathPoint& p : points)
    if (p.y >= row && p.x <= column) return std::to_string(p.x) + "," + std::to_string(p.y);
  return "end";
}

std::string skippedEntry(std::int64_t width, std::int64_t height, std::int64_t row, std::int64_t column) {
  QuarterWalk walk(width, height);
  walk.skipTo(row, column);
  if (walk.done()) return "end";
  return std::to_string(walk.point().x) + "," + std::to_string(walk.point().y);
}

void expectSameWalk(std::int64_t width, std::int64_t height, const std::vector<std::pair<std::int64_t, std::int64_t>>& targets) {
  const std::vector<PathPoint> points = steppedWalk(width, height);
  SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
  ASSERT_EQ(QuarterWalk(width, height).last(), points.back());
  for (const auto& [row, column] : targets)
    ASSERT_EQ(skippedEntry(width, height, row, column), expectedEntry(points, row, column))
        << "row " << row << ", column " << column;
}

TEST(QuarterWalk, EveryRowAndColumnOfEverySmallEllipse) {
  for (std::int64_t width = 3; width <= 70; ++width) {
    for (std::int64_t height = 3; height <= 70; ++height) {
      std::vector<std::pair<std::int64_t, std::int64_t>> targets;
      for (std::int64_t row = height / 2 - 1; row <= height + 1; ++row) targets.push_back({row, INT64_MAX});
      for (std::int64_t column = width + 1; column >= width / 2 - 2; --column) targets.push_back({INT64_MIN, column});
      for (std::int64_t row = height / 2; row <= height; row += 3)
        for (std::int64_t column = width; column >= width / 2; column -= 3) targets.push_back({row, column});
      expectSameWalk(width, height, targets);
    }
  }
}

TEST(QuarterWalk, LargeEllipsesOfRandomSizes) {
  std::mt19937_64 random(20240611);
  const std::int64_t limit = gdi::figure::kTraceLimit;
  for (int n = 0; n < 300; ++n) {
    // Round, flat, tall and needle-thin shapes alike.
    auto size = [&](int kind) -> std::int64_t {
      switch (kind) {
        case 0: return 3 + std::int64_t(random() % 8);
        case 1: return 3 + std::int64_t(random() % 1000);
        default: return limit - std::int64_t(random() % (limit / 2));
      }
    };
    const std::int64_t width = size(int(random() % 3));
    const std::int64_t height = size(int(random() % 3));
    std::vector<std::pair<std::int64_t, std::int64_t>> targets;
    for (int t = 0; t < 24; ++t) {
      const std::int64_t row = height / 2 - 1 + std::int64_t(random() % std::uint64_t(height / 2 + 3));
      const std::int64_t column = width / 2 - 1 + std::int64_t(random() % std::uint64_t(width / 2 + 3));
      targets.push_back({row, INT64_MAX});
      targets.push_back({INT64_MIN, column});
      targets.push_back({row, column});
    }
    expectSameWalk(width, height, targets);
  }
}

}  // namespace
