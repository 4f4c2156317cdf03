#pragma once
// Device-independent bitmaps: rows of 24- or 32-bit pixels (blue, green, red[, x]),
// each row padded to a multiple of 4 bytes, bottom-up when height > 0 and top-down
// when height < 0. Every transfer checks the buffer it is given against the header.

#include <cstddef>
#include <cstdint>
#include <span>

namespace gdi {

struct DibInfo {
  std::int32_t width = 0;
  std::int32_t height = 0;  // > 0 bottom-up, < 0 top-down
  std::uint16_t bitCount = 32;  // 24 or 32
};

// Bytes of one row, padded to 4; 0 when the header is unusable.
std::size_t dibStride(const DibInfo& info);
// Bytes of the whole picture; 0 when the header is unusable or the size overflows.
std::size_t dibImageSize(const DibInfo& info);

}  // namespace gdi
