#include "plates/generator/dot_field.h"

#include <algorithm>
#include <cmath>

namespace tintaro::plategen {

namespace {

// Buckets of dot indices by place, so that a new dot is only checked against
// its neighbours.
class DotGrid {
 public:
  DotGrid(double width, double height, double cell)
      : cell_(cell), columns_(static_cast<int>(width / cell) + 1), rows_(static_cast<int>(height / cell) + 1),
        buckets_(static_cast<std::size_t>(columns_ * rows_)) {}

  bool fits(const std::vector<Dot>& dots, Point centre, double radius, double gap, double largest) const {
    const double reach = radius + gap + largest;
    const int x0 = column(centre.x - reach), x1 = column(centre.x + reach);
    const int y0 = row(centre.y - reach), y1 = row(centre.y + reach);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        for (std::size_t index : buckets_[static_cast<std::size_t>(y * columns_ + x)]) {
          const Dot& other = dots[index];
          if (distance(centre, other.centre) < radius + other.radius + gap) return false;
        }
    return true;
  }

  void add(std::size_t index, Point centre) {
    buckets_[static_cast<std::size_t>(row(centre.y) * columns_ + column(centre.x))].push_back(index);
  }

 private:
  int column(double x) const { return std::clamp(static_cast<int>(x / cell_), 0, columns_ - 1); }
  int row(double y) const { return std::clamp(static_cast<int>(y / cell_), 0, rows_ - 1); }

  double cell_;
  int columns_, rows_;
  std::vector<std::vector<std::size_t>> buckets_;
};

}  // namespace

std::vector<Dot> packDots(double width, double height, const DotAllowed& allowed, const DotSizes& sizes,
                          Random& random) {
  std::vector<Dot> dots;
  DotGrid grid(width, height, 2.0 * sizes.largest);
  // Radii fall from the largest to the smallest in steps; each step tries as
  // many places as the area could hold, so small dots fill the gaps the large ones left.
  constexpr int kSteps = 10;
  for (int step = 0; step < kSteps; ++step) {
    const double top = sizes.largest - (sizes.largest - sizes.smallest) * step / kSteps;
    const double bottom = sizes.largest - (sizes.largest - sizes.smallest) * (step + 1) / kSteps;
    const int attempts = static_cast<int>(width * height / (top * top) * 0.9);
    for (int attempt = 0; attempt < attempts; ++attempt) {
      const double radius = random.uniform(bottom, top);
      const Point centre{random.uniform(0.0, width), random.uniform(0.0, height)};
      if (!allowed(centre, radius)) continue;
      if (!grid.fits(dots, centre, radius, sizes.gap, sizes.largest)) continue;
      grid.add(dots.size(), centre);
      dots.push_back({centre, radius});
    }
  }
  return dots;
}

}  // namespace tintaro::plategen
