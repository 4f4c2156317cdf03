/*
 * Converts the 40-byte bitmap header to and from its little-endian byte layout, one field at a
 * time at fixed offsets. toBytes and fromBytes use the same offsets and widths, so a header
 * survives a round trip unchanged.
 */
#include "platform/resources/bitmap_info_header.h"

namespace resources {

namespace {

// Writes the low `bytes` bytes of v at offset `at`, least significant first; v = 0x0102 with bytes
// = 2 gives 02 01.
void put(std::array<std::uint8_t, BitmapInfoHeader::kSize>& out, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The inverse of put: byte i of the field supplies bits 8*i upward. The caller has checked that
// the span holds at + bytes bytes.
std::uint32_t get(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint32_t(in[at + std::size_t(i)]) << (8 * i);
  return v;
}

}  // namespace

std::array<std::uint8_t, BitmapInfoHeader::kSize> BitmapInfoHeader::toBytes() const {
  std::array<std::uint8_t, kSize> out{};
  put(out, 0, size, 4);
  // Signed fields travel as their two's-complement bits, so a top-down height of -21 is written as
  // FF FF FF EB.
  put(out, 4, std::uint32_t(width), 4);
  put(out, 8, std::uint32_t(height), 4);
  put(out, 12, planes, 2);
  put(out, 14, bitCount, 2);
  put(out, 16, compression, 4);
  put(out, 20, sizeImage, 4);
  put(out, 24, std::uint32_t(xPelsPerMeter), 4);
  put(out, 28, std::uint32_t(yPelsPerMeter), 4);
  put(out, 32, clrUsed, 4);
  put(out, 36, clrImportant, 4);
  return out;
}

std::optional<BitmapInfoHeader> BitmapInfoHeader::fromBytes(std::span<const std::uint8_t> bytes) {
  // Only the length is checked. Values such as size or bitCount are passed through as read, and
  // decodeCursor checks them itself.
  if (bytes.size() < kSize) return std::nullopt;
  BitmapInfoHeader h;
  h.size = get(bytes, 0, 4);
  h.width = std::int32_t(get(bytes, 4, 4));
  h.height = std::int32_t(get(bytes, 8, 4));
  h.planes = std::uint16_t(get(bytes, 12, 2));
  h.bitCount = std::uint16_t(get(bytes, 14, 2));
  h.compression = get(bytes, 16, 4);
  h.sizeImage = get(bytes, 20, 4);
  h.xPelsPerMeter = std::int32_t(get(bytes, 24, 4));
  h.yPelsPerMeter = std::int32_t(get(bytes, 28, 4));
  h.clrUsed = get(bytes, 32, 4);
  h.clrImportant = get(bytes, 36, 4);
  return h;
}

}  // namespace resources
