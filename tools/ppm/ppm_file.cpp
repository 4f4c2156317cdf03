/*
 * Converts between gdi::Surface pixels and binary PPM files, and writes grey levels as binary PGM.
 * Both writers emit a text header (magic, width, height, 255) followed by raw bytes. A surface
 * pixel is split into bits 16–23, 8–15 and 0–7 as red, green and blue, and readPpm packs the bytes
 * back the same way with the top byte zero. readPpm loads the whole file, parses the header with
 * headerNumber, checks the data length before allocating, and reports each failure through fail.
 */
#include "tools/ppm/ppm_file.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace ppm {

bool writePpm(const gdi::Surface& surface, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << "P6\n" << surface.width() << ' ' << surface.height() << "\n255\n";
  // One buffer of three bytes per pixel, reused for every row so that each row goes out in a
  // single write.
  std::vector<char> row(std::size_t(surface.width()) * 3);
  for (int y = 0; y < surface.height(); ++y) {
    const std::uint32_t* src = surface.row(y);
    for (int x = 0; x < surface.width(); ++x) {
      row[std::size_t(x) * 3 + 0] = char((src[x] >> 16) & 0xFF);
      row[std::size_t(x) * 3 + 1] = char((src[x] >> 8) & 0xFF);
      row[std::size_t(x) * 3 + 2] = char(src[x] & 0xFF);
    }
    out.write(row.data(), std::streamsize(row.size()));
  }
  return bool(out);
}

bool writePgm(const std::vector<std::uint8_t>& levels, int width, int height, const std::string& path) {
  // Checked before the file is opened, so a mismatch creates no file; a 4x3 picture needs exactly
  // 12 levels.
  if (width < 0 || height < 0 || levels.size() != std::size_t(width) * std::size_t(height)) return false;
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << "P5\n" << width << ' ' << height << "\n255\n";
  out.write(reinterpret_cast<const char*>(levels.data()), std::streamsize(levels.size()));
  return bool(out);
}

namespace {

// Reads the header's next number, skipping white space and # comments.
// -1 when there is none or it is absurdly long.
long long headerNumber(const std::string& data, std::size_t& pos) {
  // Loops because white space and comments may alternate; a comment ends at its newline, which the
  // next pass skips as white space.
  for (;;) {
    while (pos < data.size() && std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
    if (pos < data.size() && data[pos] == '#') {
      while (pos < data.size() && data[pos] != '\n') ++pos;
      continue;
    }
    break;
  }
  long long value = 0;
  std::size_t digits = 0;
  while (pos < data.size() && std::isdigit(static_cast<unsigned char>(data[pos]))) {
    // At most nine digits keeps a side within 999,999,999, so the int casts below can hold it and
    // width*height*3 stays below about 3e18, inside unsigned long long.
    if (++digits > 9) return -1;
    value = value * 10 + (data[pos++] - '0');
  }
  return digits == 0 ? -1 : value;
}

std::optional<gdi::Surface> fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<gdi::Surface> readPpm(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(error, "cannot open " + path);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 2 || data[0] != 'P' || data[1] != '6') return fail(error, "not a binary PPM (P6)");
  std::size_t pos = 2;
  const long long width = headerNumber(data, pos);
  const long long height = headerNumber(data, pos);
  const long long maxValue = headerNumber(data, pos);
  if (width < 0 || height < 0 || maxValue != 255) return fail(error, "bad PPM header");
  // headerNumber leaves pos on the byte after the maximum value; exactly that one white-space byte
  // is consumed, so the pixel data may begin with bytes that look like white space.
  if (pos >= data.size() || !std::isspace(static_cast<unsigned char>(data[pos])))
    return fail(error, "bad PPM header");
  ++pos;  // the single white-space byte before the pixels
  const unsigned long long needed = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) * 3;
  // pos is at most data.size() here, so the subtraction cannot wrap; any bytes past the needed
  // count are ignored.
  if (data.size() - pos < needed) return fail(error, "PPM pixel data is truncated");
  std::optional<gdi::Surface> surface = gdi::Surface::create(int(width), int(height));
  if (!surface) return fail(error, "PPM picture too large");
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + pos);
  for (int y = 0; y < surface->height(); ++y) {
    std::uint32_t* dst = surface->row(y);
    // bytes advances three per pixel, row after row, the same layout writePpm produces.
    for (int x = 0; x < surface->width(); ++x, bytes += 3)
      dst[x] = (std::uint32_t(bytes[0]) << 16) | (std::uint32_t(bytes[1]) << 8) | bytes[2];
  }
  return surface;
}

}  // namespace ppm
