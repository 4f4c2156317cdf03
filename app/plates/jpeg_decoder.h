#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace tintaro {

// Decodes a JPEG held in memory into an RGB32 picture; a null QImage when the
// bytes are not a JPEG this decoder can read.
QImage decodeJpeg(const std::uint8_t* bytes, std::size_t size);

}  // namespace tintaro
