// Transfers between surfaces and device-independent bitmaps in memory, and BitBlt.
// Every transfer checks the header and the buffer length before touching memory,
// clips the source rectangle to the picture and the destination to the surface,
// and then copies row by row.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"

namespace gdi {

namespace {

bool usableHeader(const DibInfo& info) {
  return info.width > 0 && info.height != 0 && (info.bitCount == 24 || info.bitCount == 32);
}

std::int64_t rowsOf(const DibInfo& info) { return info.height < 0 ? -std::int64_t(info.height) : info.height; }

// The byte offset of picture row `row` counted from the top.
std::size_t rowOffset(const DibInfo& info, std::int64_t row) {
  const std::int64_t stored = info.height < 0 ? row : rowsOf(info) - 1 - row;
  return std::size_t(stored) * dibStride(info);
}

// Blue, green, red in memory; a 32-bit pixel's fourth byte is ignored.
std::uint32_t readPixel(const std::uint8_t* p) {
  return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// A rectangle copy with both sides clipped: source rows and columns
// [sx, sx + w) x [sy, sy + h) of a picture of srcW x srcH to (dx, dy) on a
// surface of dstW x dstH. All in 64 bits so that no sum overflows.
struct Transfer {
  std::int64_t sx, sy, dx, dy, w, h;
};
bool clipTransfer(Transfer& t, std::int64_t srcW, std::int64_t srcH, std::int64_t dstW, std::int64_t dstH) {
  auto clipAxis = [](std::int64_t& s, std::int64_t& d, std::int64_t& len, std::int64_t srcLen, std::int64_t dstLen) {
    if (s < 0) { d -= s; len += s; s = 0; }
    if (d < 0) { s -= d; len += d; d = 0; }
    len = std::min({len, srcLen - s, dstLen - d});
  };
  clipAxis(t.sx, t.dx, t.w, srcW, dstW);
  clipAxis(t.sy, t.dy, t.h, srcH, dstH);
  return t.w > 0 && t.h > 0;
}

// Shared by SetDIBitsToDevice and StretchDIBits at equal sizes. The source
// rectangle is in the picture's own coordinates: a bottom-up picture counts srcY
// from its bottom row, a top-down one from its top row.
int copyDibToSurface(Surface& dest, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                     std::int64_t srcX, std::int64_t srcY, const DibInfo& info, std::span<const std::uint8_t> bits) {
  const std::size_t needed = dibImageSize(info);
  if (needed == 0 || bits.size() < needed || width < 0 || height < 0) return 0;
  const std::int64_t pictureRows = rowsOf(info);
  // The source rectangle's top row, counted from the picture's top.
  const std::int64_t srcTop = info.height < 0 ? srcY : pictureRows - srcY - height;
  Transfer t{srcX, srcTop, x, y, width, height};
  if (!clipTransfer(t, info.width, pictureRows, dest.width(), dest.height())) return int(std::min<std::int64_t>(height, INT32_MAX));
  const int bytesPerPixel = info.bitCount / 8;
  for (std::int64_t r = 0; r < t.h; ++r) {
    const std::uint8_t* src = bits.data() + rowOffset(info, t.sy + r) + std::size_t(t.sx) * std::size_t(bytesPerPixel);
    std::uint32_t* dst = dest.row(int(t.dy + r)) + t.dx;
    for (std::int64_t c = 0; c < t.w; ++c, src += bytesPerPixel) dst[c] = readPixel(src);
  }
  return int(std::min<std::int64_t>(height, INT32_MAX));
}

}  // namespace

std::size_t dibStride(const DibInfo& info) {
  if (info.width <= 0 || (info.bitCount != 24 && info.bitCount != 32)) return 0;
  const std::uint64_t bitsPerRow = std::uint64_t(info.width) * info.bitCount;
  return std::size_t((bitsPerRow + 31) / 32 * 4);
}

std::size_t dibImageSize(const DibInfo& info) {
  const std::uint64_t stride = dibStride(info);
  if (stride == 0 || !usableHeader(info)) return 0;
  const std::uint64_t rows = std::uint64_t(rowsOf(info));
  if (stride > std::numeric_limits<std::size_t>::max() / rows) return 0;
  return std::size_t(stride * rows);
}

int setDIBitsToDevice(DC& dest, int x, int y, int width, int height, int srcX, int srcY, const DibInfo& info,
                      std::span<const std::uint8_t> bits) {
  return copyDibToSurface(dest.surface(), x, y, width, height, srcX, srcY, info, bits);
}

int stretchDIBits(DC& dest, int x, int y, int destWidth, int destHeight, int srcX, int srcY, int srcWidth,
                  int srcHeight, const DibInfo& info, std::span<const std::uint8_t> bits) {
  // Only the unscaled transfer is supported; a scaled one fails without drawing.
  if (destWidth != srcWidth || destHeight != srcHeight) return 0;
  return copyDibToSurface(dest.surface(), x, y, srcWidth, srcHeight, srcX, srcY, info, bits);
}

int getDIBits(const Surface& surface, const DibInfo& info, std::span<std::uint8_t> out) {
  const std::size_t needed = dibImageSize(info);
  if (needed == 0 || out.size() < needed) return 0;
  if (info.width != surface.width() || rowsOf(info) != surface.height()) return 0;
  const int bytesPerPixel = info.bitCount / 8;
  const std::size_t stride = dibStride(info);
  for (int r = 0; r < surface.height(); ++r) {
    std::uint8_t* dst = out.data() + rowOffset(info, r);
    std::memset(dst, 0, stride);
    const std::uint32_t* src = surface.row(r);
    for (int c = 0; c < surface.width(); ++c, dst += bytesPerPixel) {
      dst[0] = std::uint8_t(src[c]);
      dst[1] = std::uint8_t(src[c] >> 8);
      dst[2] = std::uint8_t(src[c] >> 16);
    }
  }
  return surface.height();
}

bool bitBlt(DC& dest, int x, int y, int width, int height, const DC& src, int srcX, int srcY) {
  if (width <= 0 || height <= 0) return true;
  const Surface& from = src.surface();
  Surface& to = dest.surface();
  Transfer t{srcX, srcY, x, y, width, height};
  if (!clipTransfer(t, from.width(), from.height(), to.width(), to.height())) return true;
  // Copy through a buffer so that overlapping rectangles of one surface come out
  // as if the whole source had been read first.
  std::vector<std::uint32_t> buffer(std::size_t(t.w) * std::size_t(t.h));
  for (std::int64_t r = 0; r < t.h; ++r)
    std::copy_n(from.row(int(t.sy + r)) + t.sx, t.w, buffer.begin() + r * t.w);
  for (std::int64_t r = 0; r < t.h; ++r)
    std::copy_n(buffer.begin() + r * t.w, t.w, to.row(int(t.dy + r)) + t.dx);
  return true;
}

}  // namespace gdi
