/*
 * Builds the program's hand cursor from a character outline and stores it as a cursor resource,
 * which decodeCursor can also read back. handPixels flood-fills from the border to tell outside
 * from inside, giving black edges, a white interior and a clear outside. cursorResource writes the
 * hot spot, a header of doubled height, bottom-up BGRA rows and a bottom-up mask with one bit per
 * pixel. loadProgramCursor finds a resource by "#id" and decodes it into a top-down ARGB image.
 * The mask is written but never read back.
 */
#include "platform/resources/program_cursors.h"

#include <QString>

#include <array>
#include <vector>

#include "platform/resources/bitmap_info_header.h"
#include "platform/resources/program_module.h"

namespace resources {

namespace {

// The hand's outline, one character per pixel: '#' black edge; everything the edge
// encloses is painted white, the rest stays see-through. The tip of the index finger
// is the hot spot.
constexpr std::array<const char*, 17> kHandOutline = {
    ".....##.........",  //
    "....#..#........",  //
    "....#..#........",  //
    "....#..#........",  //
    "....#..###......",  //
    "....#..#..###...",  //
    "....#..#..#..##.",  //
    ".##.#..#..#..#.#",  //
    "#..##..........#",  //
    "#...#..........#",  //
    ".#.............#",  //
    "..#............#",  //
    "..#...........#.",  //
    "...#..........#.",  //
    "...#.........#..",  //
    "....#........#..",  //
    "....##########..",  //
};
// The hot spot is column 5, row 0, the first '#' of the top row in kHandOutline.
constexpr int kHandHotX = 5;
constexpr int kHandHotY = 0;

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
// Fully transparent. Its zero alpha is what sets the pixel's mask bit in cursorResource.
constexpr std::uint32_t kClear = 0x00000000u;

// The hand as ARGB pixels, top-down: the outside is found by filling from the border
// through non-edge pixels (four neighbours, so a diagonal edge step stays closed).
std::vector<std::uint32_t> handPixels() {
  constexpr int n = kCursorSize;
  std::vector<char> edge(n * n, 0), outside(n * n, 0);
  // Each outline row is copied until its terminating zero. Cells that no outline row covers stay
  // non-edge, and so are reachable from the border.
  for (int y = 0; y < int(kHandOutline.size()); ++y)
    for (int x = 0; kHandOutline[std::size_t(y)][x] != '\0'; ++x) edge[std::size_t(y * n + x)] = kHandOutline[std::size_t(y)][x] == '#';
  std::vector<int> todo;
  // The fill is seeded with every non-edge pixel of the top row, bottom row, left column and right
  // column. Corners appear twice, and the outside check skips the repeat.
  for (int i = 0; i < n; ++i)
    for (int p : {i, (n - 1) * n + i, i * n, i * n + n - 1})
      if (!edge[std::size_t(p)] && !outside[std::size_t(p)]) outside[std::size_t(p)] = 1, todo.push_back(p);
  // An explicit stack, not recursion. A pixel is marked before it is pushed, so each one is pushed
  // at most once.
  while (!todo.empty()) {
    const int p = todo.back();
    todo.pop_back();
    const int x = p % n, y = p / n;
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& q : around) {
      if (q[0] < 0 || q[1] < 0 || q[0] >= n || q[1] >= n) continue;
      const std::size_t i = std::size_t(q[1] * n + q[0]);
      if (!edge[i] && !outside[i]) outside[i] = 1, todo.push_back(int(i));
    }
  }
  std::vector<std::uint32_t> pixels(std::size_t(n * n));
  // Edge wins over everything else. Any non-edge pixel that the fill from the border never reached
  // is enclosed, and becomes white.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = edge[i] ? kBlack : outside[i] ? kClear : kWhite;
  return pixels;
}

void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

std::vector<std::uint8_t> cursorResource(const std::vector<std::uint32_t>& argb, int hotX, int hotY) {
  constexpr int n = kCursorSize;
  // Mask rows are padded to whole 32-bit words: 16 pixels need 2 bytes but take 4.
  constexpr int maskStride = ((n + 31) / 32) * 4;
  BitmapInfoHeader header;
  header.width = n;
  // The height covers both the colour image and the mask stacked below it, so the real height is
  // half. decodeCursor divides it back.
  header.height = 2 * n;
  header.bitCount = 32;
  header.sizeImage = std::uint32_t(n * n * 4 + maskStride * n);
  std::vector<std::uint8_t> out;
  // The 4-byte hot spot comes before the header, little-endian, as decodeCursor reads it.
  put16(out, hotX);
  put16(out, hotY);
  const auto head = header.toBytes();
  out.insert(out.end(), head.begin(), head.end());
  // Rows are written bottom-up from the top-down argb vector, each pixel as blue, green, red,
  // alpha.
  for (int row = n - 1; row >= 0; --row)
    for (int x = 0; x < n; ++x) {
      const std::uint32_t p = argb[std::size_t(row * n + x)];
      out.push_back(std::uint8_t(p));
      out.push_back(std::uint8_t(p >> 8));
      out.push_back(std::uint8_t(p >> 16));
      out.push_back(std::uint8_t(p >> 24));
    }
  for (int row = n - 1; row >= 0; --row) {
    std::vector<std::uint8_t> bits(std::size_t(maskStride), 0);
    for (int x = 0; x < n; ++x)
      if ((argb[std::size_t(row * n + x)] >> 24) == 0) bits[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), bits.begin(), bits.end());
  }
  return out;
}

}  // namespace

std::optional<CursorImage> decodeCursor(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) return std::nullopt;
  // The first four bytes are the hot spot, read as two little-endian 16-bit values.
  const int hotX = bytes[0] | (bytes[1] << 8), hotY = bytes[2] | (bytes[3] << 8);
  const auto header = BitmapInfoHeader::fromBytes(bytes.subspan(4));
  // Only uncompressed 32-bit images with a standard 40-byte header are accepted.
  if (!header || header->size != BitmapInfoHeader::kSize || header->bitCount != 32 || header->compression != 0)
    return std::nullopt;
  // The header's height includes the mask, so the image itself is half as tall.
  const std::int64_t w = header->width, h = std::int64_t(header->height) / 2;
  // The half-height must be whole, and the size at most 256 x 256. A negative (top-down) height
  // fails the h <= 0 test.
  if (w <= 0 || h <= 0 || w > 256 || h > 256 || header->height % 2 != 0) return std::nullopt;
  const std::size_t colourBytes = std::size_t(w * h * 4);
  const std::size_t maskBytes = std::size_t((w + 31) / 32 * 4 * h);
  const std::span<const std::uint8_t> colour = bytes.subspan(4 + BitmapInfoHeader::kSize);
  // The colour data and the full mask must both be present, even though only the colour is read.
  if (colour.size() < colourBytes + maskBytes) return std::nullopt;
  CursorImage cursor{QImage(int(w), int(h), QImage::Format_ARGB32), hotX, hotY};
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* src = colour.data() + std::size_t(row) * std::size_t(w) * 4;
    // Stored row 0 is the bottom of the picture, so it lands on image row h - 1.
    auto* dst = reinterpret_cast<QRgb*>(cursor.image.scanLine(int(h) - 1 - row));
    // The stored byte order is blue, green, red, alpha, and qRgba takes red, green, blue, alpha.
    for (int x = 0; x < w; ++x) dst[x] = qRgba(src[4 * x + 2], src[4 * x + 1], src[4 * x], src[4 * x + 3]);
  }
  return cursor;
}

std::optional<CursorImage> loadProgramCursor(int id) {
  // Cursors are kept under the name "#<id>" with kTypeCursor, as addProgramCursors adds them.
  const auto bytes = programResources().find(QStringLiteral("#%1").arg(id), kTypeCursor);
  if (!bytes) return std::nullopt;
  return decodeCursor(*bytes);
}

void addProgramCursors(ResourceTable& table) {
  // Only the hand cursor is registered, under kHandCursorId.
  table.add(QStringLiteral("#%1").arg(kHandCursorId), kTypeCursor, cursorResource(handPixels(), kHandHotX, kHandHotY));
}

}  // namespace resources
