/*
 * Walks a JPEG's marker segments to read the frame header and JFIF density without decoding image
 * data, then lists every way the result differs from the required format. sizeProblems separately
 * checks dimensions against a rule chosen by the picture name's prefix.
 */
#include "plates/check/jpeg_format.h"

namespace tintaro::platecheck {

namespace {

// Big-endian 16-bit read; the caller must keep at + 1 inside the bytes.
int word(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] << 8 | bytes[at + 1]; }

bool isFrameMarker(int marker) {
  // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<JpegFormat> readJpegFormat(const std::vector<std::uint8_t>& bytes) {
  // A JPEG must open with the start-of-image pair FF D8.
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  JpegFormat format;
  std::size_t at = 2;
  // Each segment needs its marker pair and length word, four bytes in all.
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const int marker = bytes[at + 1];
    // FF bytes before a marker are padding; stepping one byte lets the next round see FF followed
    // by the real marker.
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(word(bytes, at + 2));
    // The length counts itself but not the marker pair, so a segment spans at to at + 2 + length;
    // under 2 or past the end means the file is cut short.
    if (length < 2 || at + 2 + length > bytes.size()) return std::nullopt;
    const std::size_t body = at + 4;
    // APP0 with "JFIF" and a zero byte: the unit sits at body offset 7 and the densities at 8 and
    // 10, and length 16 or more keeps those inside the segment.
    if (marker == 0xE0 && length >= 16 && bytes[body] == 'J' && bytes[body + 1] == 'F' && bytes[body + 2] == 'I' &&
        bytes[body + 3] == 'F' && bytes[body + 4] == 0) {
      format.hasJfif = true;
      format.densityUnit = bytes[body + 7];
      format.densityX = word(bytes, body + 8);
      format.densityY = word(bytes, body + 10);
    } else if (isFrameMarker(marker) && length >= 8) {
      format.frameMarker = marker;
      format.bitsPerSample = bytes[body];
      format.height = word(bytes, body + 1);
      format.width = word(bytes, body + 3);
      format.components = bytes[body + 5];
      return format;  // the frame header is all that is needed
    } else if (marker == 0xDA) {
      return std::nullopt;  // scan data before any frame header
    }
    at += 2 + length;
  }
  return std::nullopt;
}

std::vector<std::string> formatProblems(const JpegFormat& format) {
  std::vector<std::string> problems;
  if (format.frameMarker != 0xC0) problems.push_back("not a baseline (SOF0) frame");
  if (format.bitsPerSample != 8) problems.push_back("not 8 bits per sample");
  if (format.components != 3) problems.push_back("not 3 colour components");
  if (!format.hasJfif) problems.push_back("no JFIF header");
  else if (format.densityUnit != 1 || format.densityX != 96 || format.densityY != 96)
    problems.push_back("density is not 96 x 96 dots per inch");
  return problems;
}

}  // namespace tintaro::platecheck

namespace tintaro::platecheck {

std::vector<std::string> sizeProblems(const std::string& pictureName, int width, int height) {
  struct Rule {
    const char* prefix;
    int width, lowest, highest;
  };
  static const Rule rules[] = {{"plate", 300, 267, 313}, {"shape", 320, 194, 201}};
  for (const Rule& rule : rules) {
    // rfind from position 0 tests whether the name starts with the prefix; the first matching rule
    // decides, e.g. "plate02.jpg" at 300 x 320 gives "size 300 x 320 outside 300 x 267..313".
    if (pictureName.rfind(rule.prefix, 0) != 0) continue;
    if (width == rule.width && height >= rule.lowest && height <= rule.highest) return {};
    return {"size " + std::to_string(width) + " x " + std::to_string(height) + " outside " +
            std::to_string(rule.width) + " x " + std::to_string(rule.lowest) + ".." + std::to_string(rule.highest)};
  }
  return {"unknown kind of picture"};
}

}  // namespace tintaro::platecheck
