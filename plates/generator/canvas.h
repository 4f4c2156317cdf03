#pragma once

// A picture being drawn: linear RGB pixels that dots and strokes are blended
// into with anti-aliased edges, and the 8-bit masks that record which pixels
// belong to which part.

#include "plates/colour/colour_space.h"
#include "plates/generator/plate_geometry.h"
#include "plates/generator/plate_region.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace tintaro::plategen {

class Canvas {
 public:
  // An opaque canvas filled with a colour.
  Canvas(int width, int height, colour::LinearRgb fill);
  // A see-through canvas: what is painted on it gains coverage (alpha).
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Blends a disc, weighting each pixel by how much of it the disc covers.
  void paintDisc(Point centre, double radius, colour::LinearRgb colour, double opacity = 1.0);
  void paintRegion(const Region& region, colour::LinearRgb colour, double opacity = 1.0);

  colour::LinearRgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const colour::LinearRgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // Pixels as 8-bit sRGB, row by row, three bytes a pixel.
  std::vector<std::uint8_t> toSrgbBytes() const;
  // Pixels with their coverage as a non-premultiplied ARGB picture.
  QImage toArgbImage() const;

 private:
  template <typename Inside>
  void paintCoverage(int x0, int y0, int x1, int y1, const Inside& inside, colour::LinearRgb colour, double opacity);

  int width_, height_;
  std::vector<colour::LinearRgb> pixels_;  // premultiplied by the coverage
  std::vector<double> coverage_;
};

// One byte a pixel: 255 on the part's pixels, 0 elsewhere.
class Mask {
 public:
  Mask(int width, int height) : width_(width), height_(height), bytes_(static_cast<std::size_t>(width * height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // Marks the pixels whose centres lie within `radius` of `centre`.
  void markDisc(Point centre, double radius);

 private:
  int width_, height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tintaro::plategen
