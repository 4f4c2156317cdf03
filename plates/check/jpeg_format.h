#pragma once

// Reads the header facts of a JPEG file from its markers, without decoding it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tintaro::platecheck {

struct JpegFormat {
  int frameMarker = 0;        // 0xC0 for baseline, 0xC1 extended, 0xC2 progressive, ...
  int bitsPerSample = 0;
  int components = 0;
  int width = 0;
  int height = 0;
  bool hasJfif = false;
  int densityUnit = -1;       // 0 none (aspect only), 1 dots per inch, 2 dots per centimetre
  int densityX = 0;
  int densityY = 0;
};

// Empty when the bytes are not a JPEG or its header is cut short.
std::optional<JpegFormat> readJpegFormat(const std::vector<std::uint8_t>& bytes);

// Every way in which a file falls short of a baseline, 8-bit, three-component,
// 96-dpi JFIF picture; empty when it is one.
std::vector<std::string> formatProblems(const JpegFormat& format);

}  // namespace tintaro::platecheck

namespace tintaro::platecheck {

// Plates are 300 wide and 267 to 313 high; shape pictures 320 wide and 194 to
// 201 high. The kind is told by the file name ("plate..." or "shape...").
std::vector<std::string> sizeProblems(const std::string& pictureName, int width, int height);

}  // namespace tintaro::platecheck
