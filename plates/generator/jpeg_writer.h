#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tintaro::plategen {

// Encodes 8-bit RGB pixels (three bytes a pixel, row by row) as a baseline JPEG
// with a JFIF header of 96 dots per inch and full-resolution colour (no chroma
// subsampling: the dots are small and their colour is the point of the picture).
std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality);

}  // namespace tintaro::plategen
