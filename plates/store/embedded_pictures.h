#pragma once

// The pictures compiled into the program at build time: the JPEG plates as their
// file bytes, the PNG pictures of the program's own windows as decoded pixels.

#include <cstddef>
#include <span>
#include <string_view>

namespace tintaro {

struct EmbeddedFile {
  const char* name;  // file name: "plate01.jpg", "banner.png", ...
  const unsigned char* data;
  std::size_t size;
};

// A picture decoded at build time, its pixels laid out as a QImage's.
struct EmbeddedImage {
  const char* name;  // the file it was decoded from: "banner.png", ...
  const unsigned char* pixels;
  int width;
  int height;
  int bytesPerLine;
  int format;  // a QImage::Format
};

std::span<const EmbeddedFile> embeddedFiles();
std::span<const EmbeddedImage> embeddedImages();

// The file of this name; throws std::out_of_range when there is none.
const EmbeddedFile& embeddedFile(std::string_view name);

// The decoded picture of this name; throws std::out_of_range when there is none.
const EmbeddedImage& embeddedImage(std::string_view name);

}  // namespace tintaro
