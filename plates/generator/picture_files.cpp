/*
 * Writes byte buffers, text and PNG pictures to files, throwing std::runtime_error with the path
 * on any failure, and copies 8-bit masks and RGB buffers into QImages row by row.
 */
#include "plates/generator/picture_files.h"

#include <fstream>
#include <stdexcept>

namespace tintaro::plategen {

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also throws when the file could not be opened, since that leaves the stream failed too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writePng(const std::filesystem::path& file, const QImage& image) {
  // Always PNG, whatever the file's extension; save reports failure only by returning false.
  if (!image.save(QString::fromStdString(file.string()), "PNG"))
    throw std::runtime_error("cannot write " + file.string());
}

void writeMaskPng(const std::filesystem::path& file, const Mask& mask) {
  // QImage pads each scan line to a multiple of four bytes, so rows are copied one at a time
  // rather than as a single block.
  QImage image(mask.width(), mask.height(), QImage::Format_Grayscale8);
  for (int y = 0; y < mask.height(); ++y)
    std::copy_n(mask.bytes().data() + static_cast<std::size_t>(y * mask.width()), mask.width(), image.scanLine(y));
  writePng(file, image);
}

QImage rgbBytesToImage(const std::vector<std::uint8_t>& rgb, int width, int height) {
  // The buffer must hold width × height × 3 bytes. For width 5 a row has 15 bytes of data but a
  // 16-byte scan line.
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    std::copy_n(rgb.data() + static_cast<std::size_t>(y * width * 3), width * 3, image.scanLine(y));
  return image;
}

}  // namespace tintaro::plategen
