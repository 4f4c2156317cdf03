/*
 * Builds the program's frame icon in code and stores it as two 32-bit bitmap resources.
 * frameIconPixel computes each pixel from two supersampled discs. bitmapResource writes a header
 * followed by BGRA rows, in either row order. addProgramBitmaps registers both copies.
 */
#include "platform/resources/program_bitmaps.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/bitmap_info_header.h"

namespace resources {

namespace {

// Share of the pixel (x, y) inside the circle around (cx, cy), from a 4 x 4 grid of
// samples: this gives the disc its soft edge.
double coverage(int x, int y, double cx, double cy, double radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const double px = x + (sx + 0.5) / 4.0 - cx;
      const double py = y + (sy + 0.5) / 4.0 - cy;
      // A sample counts when it lies on or inside the circle. With all 16 samples inside, the
      // result is 1.0.
      if (px * px + py * py <= radius * radius) ++inside;
    }
  return inside / 16.0;
}

std::uint32_t argb(int a, int r, int g, int b) {
  return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// The layout is the 40-byte header followed by kFrameIconSize rows of 4 bytes per pixel, with no
// row padding because every pixel is 4 bytes.
std::vector<std::uint8_t> bitmapResource(bool bottomUp) {
  BitmapInfoHeader header;
  header.width = kFrameIconSize;
  // A negative height marks the rows as top-down.
  header.height = bottomUp ? kFrameIconSize : -kFrameIconSize;
  header.bitCount = 32;
  header.sizeImage = std::uint32_t(kFrameIconSize * 4 * kFrameIconSize);
  const auto head = header.toBytes();
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  for (int row = 0; row < kFrameIconSize; ++row) {
    // When stored bottom-up, the first stored row is the picture's last one: row 0 reads y = 20.
    const int y = bottomUp ? kFrameIconSize - 1 - row : row;
    for (int x = 0; x < kFrameIconSize; ++x) {
      const std::uint32_t p = frameIconPixel(x, y);
      bytes.push_back(std::uint8_t(p));        // blue
      bytes.push_back(std::uint8_t(p >> 8));   // green
      bytes.push_back(std::uint8_t(p >> 16));  // red
      bytes.push_back(std::uint8_t(p >> 24));  // alpha
    }
  }
  return bytes;
}

}  // namespace

std::uint32_t frameIconPixel(int x, int y) {
  // For the 21-pixel icon the centre is 10.5, so the 9.5 disc leaves a one-pixel border.
  const double centre = kFrameIconSize / 2.0;
  const double disc = coverage(x, y, centre, centre, 9.5);
  const double highlight = coverage(x, y, centre - 3.0, centre - 3.0, 3.0);
  // The disc darkens from top to bottom; the highlight lies half-transparent on it.
  const int green = 200 - y * 4;
  const int r = int(std::lround(30 * (1 - highlight) + 255 * highlight));
  const int g = int(std::lround(green * (1 - highlight) + 255 * highlight));
  const int b = int(std::lround(40 * (1 - highlight) + 255 * highlight));
  // Where the highlight fully covers the disc, alpha is lround(127.5) = 128. The colours
  // themselves are not scaled by alpha.
  const int a = int(std::lround(255 * disc * (1 - 0.5 * highlight)));
  return argb(std::clamp(a, 0, 255), r, g, b);
}

void addProgramBitmaps(ResourceTable& table) {
  // The numeric entry is named "#101", and the named entry is looked up by its text name.
  table.add(QStringLiteral("#%1").arg(kFrameIconId), kTypeBitmap, bitmapResource(true));
  table.add(QString::fromLatin1(kFrameIconName), kTypeBitmap, bitmapResource(false));
}

}  // namespace resources
