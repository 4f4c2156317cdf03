#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace tintaro {

// The largest picture the decoder accepts, in pixels (4096 x 4096). The program's
// pictures are a few hundred pixels a side; a header that claims more is refused
// before any memory is set aside for it.
inline constexpr std::uint64_t kMaxJpegPixels = 4096ull * 4096ull;

// Decodes a JPEG held in memory into an RGB32 picture; a null QImage when the
// bytes are not a JPEG this decoder can read, or the picture is larger than
// kMaxJpegPixels.
QImage decodeJpeg(const std::uint8_t* bytes, std::size_t size);

}  // namespace tintaro
