/*
 * Finds the mean colour of each dot a mask marks by flood-filling the mask's bright pixels into
 * 4-connected groups and averaging the picture's pixels under each group in linear light. Both
 * images are converted once up front, and one visited array, indexed y * width + x, keeps every
 * pixel in at most one group.
 */
#include "plates/check/dot_colours.h"

#include <stdexcept>

namespace tintaro::platecheck {

std::vector<colour::LinearRgb> dotColours(const QImage& picture, const QImage& mask, int smallest) {
  if (picture.size() != mask.size()) throw std::runtime_error("mask and picture differ in size");
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
  const int width = rgb.width(), height = rgb.height();
  std::vector<char> visited(static_cast<std::size_t>(width * height), 0);
  // A mask pixel counts as marked only above the grey midpoint, so 128 and up join a dot.
  auto marked = [&](int x, int y) { return grey.constScanLine(y)[x] > 127; };

  std::vector<colour::LinearRgb> dots;
  std::vector<std::pair<int, int>> stack;
  for (int y0 = 0; y0 < height; ++y0)
    for (int x0 = 0; x0 < width; ++x0) {
      if (!marked(x0, y0) || visited[static_cast<std::size_t>(y0 * width + x0)]) continue;
      colour::LinearRgb sum;
      int count = 0;
      // The fill uses an explicit stack rather than recursion; pixels are marked visited when
      // pushed, not when popped, so none is pushed twice.
      stack.assign(1, {x0, y0});
      visited[static_cast<std::size_t>(y0 * width + x0)] = 1;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        const QRgb pixel = reinterpret_cast<const QRgb*>(rgb.constScanLine(y))[x];
        sum = sum + colour::toLinear(qRed(pixel), qGreen(pixel), qBlue(pixel));
        ++count;
        const std::pair<int, int> next[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          char& seen = visited[static_cast<std::size_t>(ny * width + nx)];
          if (seen || !marked(nx, ny)) continue;
          seen = 1;
          stack.push_back({nx, ny});
        }
      }
      // count is at least 1 here, so the scale is finite; with the default smallest of 3, a group
      // of one or two pixels is dropped.
      if (count >= smallest) dots.push_back((1.0 / count) * sum);
    }
  return dots;
}

}  // namespace tintaro::platecheck
