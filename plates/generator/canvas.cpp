/*
 * Paints anti-aliased discs and regions onto a grid of linear RGB pixels with a coverage value per
 * pixel, then turns the result into sRGB bytes or an ARGB image. Pixels hold colour already
 * multiplied by coverage, so each paint is an over blend, and toArgbImage divides by coverage to
 * get the colour back. Mask instead marks whole pixels whose centres fall inside a disc.
 */
#include "plates/generator/canvas.h"

#include <algorithm>
#include <cmath>

namespace tintaro::plategen {

using colour::LinearRgb;

// A filled canvas starts fully covered, so its image is opaque.
Canvas::Canvas(int width, int height, LinearRgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill),
      coverage_(static_cast<std::size_t>(width * height), 1.0) {}

// This canvas starts black with zero coverage, which is fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)),
      coverage_(static_cast<std::size_t>(width * height), 0.0) {}

template <typename Inside>
void Canvas::paintCoverage(int x0, int y0, int x1, int y1, const Inside& inside, LinearRgb colour, double opacity) {
  // Sixteen samples a pixel, on a regular 4 x 4 grid, give the coverage.
  constexpr int kGrid = 4;
  // Clipping the box means shapes partly or wholly off the canvas paint only the pixels inside it.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1);
  y1 = std::min(y1, height_ - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kGrid; ++sy)
        for (int sx = 0; sx < kGrid; ++sx)
          if (inside(Point{x + (sx + 0.5) / kGrid, y + (sy + 0.5) / kGrid})) ++hits;
      if (hits == 0) continue;
      // The covered share of samples scaled by opacity: 8 of 16 samples at opacity 1 gives 0.5.
      const double weight = opacity * hits / (kGrid * kGrid);
      LinearRgb& pixel = at(x, y);
      // This blend, together with coverage growing by weight * (1 - covered), keeps the
      // premultiplied over composite. On a transparent pixel, weight 0.5 leaves colour * 0.5 and
      // coverage 0.5.
      pixel = (1.0 - weight) * pixel + weight * colour;
      double& covered = coverage_[static_cast<std::size_t>(y * width_ + x)];
      covered = covered + weight * (1.0 - covered);
    }
}

void Canvas::paintDisc(Point centre, double radius, LinearRgb colour, double opacity) {
  const auto inside = [&](Point p) { return distance(p, centre) <= radius; };
  paintCoverage(static_cast<int>(std::floor(centre.x - radius)), static_cast<int>(std::floor(centre.y - radius)),
                static_cast<int>(std::ceil(centre.x + radius)), static_cast<int>(std::ceil(centre.y + radius)), inside,
                colour, opacity);
}

void Canvas::paintRegion(const Region& region, LinearRgb colour, double opacity) {
  const RegionTester tester(region);
  const Bounds& b = tester.bounds();
  // Bounds with right below left mean there is nothing to paint.
  if (b.right < b.left) return;
  const auto inside = [&](Point p) { return tester.contains(p); };
  paintCoverage(static_cast<int>(std::floor(b.left)), static_cast<int>(std::floor(b.top)),
                static_cast<int>(std::ceil(b.right)), static_cast<int>(std::ceil(b.bottom)), inside, colour, opacity);
}

std::vector<std::uint8_t> Canvas::toSrgbBytes() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 3);
  for (const LinearRgb& pixel : pixels_) {
    const colour::Srgb8 c = colour::toSrgb8(pixel);
    bytes.insert(bytes.end(), {c.r, c.g, c.b});
  }
  return bytes;
}

QImage Canvas::toArgbImage() const {
  QImage image(width_, height_, QImage::Format_ARGB32);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double covered = coverage_[static_cast<std::size_t>(y * width_ + x)];
      const int alpha = static_cast<int>(std::lround(covered * 255.0));
      // Untouched pixels stay transparent black. Others are divided by coverage to undo the
      // premultiplied blend before encoding.
      const colour::Srgb8 c = alpha == 0 ? colour::Srgb8{} : colour::toSrgb8((1.0 / covered) * at(x, y));
      image.setPixel(x, y, qRgba(c.r, c.g, c.b, alpha));
    }
  return image;
}

void Mask::markDisc(Point centre, double radius) {
  const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + radius)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (distance({x + 0.5, y + 0.5}, centre) <= radius) bytes_[static_cast<std::size_t>(y * width_ + x)] = 255;
}

}  // namespace tintaro::plategen
