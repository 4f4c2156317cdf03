#pragma once
// The 40-byte header that starts a bitmap resource, in its little-endian file layout.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace resources {

struct BitmapInfoHeader {
  static constexpr std::size_t kSize = 40;

  std::uint32_t size = kSize;
  std::int32_t width = 0;
  std::int32_t height = 0;  // > 0: rows stored bottom-up; < 0: top-down
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t clrUsed = 0;
  std::uint32_t clrImportant = 0;

  friend bool operator==(const BitmapInfoHeader&, const BitmapInfoHeader&) = default;

  std::array<std::uint8_t, kSize> toBytes() const;
  // The header in the first 40 bytes of `bytes`; nullopt when there are fewer.
  static std::optional<BitmapInfoHeader> fromBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace resources
