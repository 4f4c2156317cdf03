/*
 * Reads a binary PPM (P6, maximum 255) into a surface, packing each three bytes as red in bits 16
 * to 23, green in 8 to 15 and blue in 0 to 7. An unopenable file, wrong header, non-positive size
 * or too few pixel bytes gives nullopt.
 */
#include "ppm_file.h"

#include <QFile>

#include <cctype>

std::optional<gdi::Surface> readPpm(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray data = file.readAll();
  qsizetype i = 0;
  auto nextToken = [&]() -> QByteArray {
    for (;;) {
      while (i < data.size() && std::isspace(static_cast<unsigned char>(data[i]))) ++i;
      // A '#' comment runs to the line end; the loop then skips whitespace again, so several
      // comment lines may follow one another.
      if (i < data.size() && data[i] == '#') {
        while (i < data.size() && data[i] != '\n') ++i;
        continue;
      }
      break;
    }
    const qsizetype start = i;
    while (i < data.size() && !std::isspace(static_cast<unsigned char>(data[i]))) ++i;
    return data.mid(start, i - start);
  };
  if (nextToken() != "P6") return std::nullopt;
  const int w = nextToken().toInt();
  const int h = nextToken().toInt();
  if (nextToken().toInt() != 255 || w <= 0 || h <= 0) return std::nullopt;
  ++i;  // the single whitespace before the pixels
  // A 97 x 25 picture needs 7275 bytes after the header; any extra bytes are ignored.
  if (data.size() - i < qsizetype(w) * h * 3) return std::nullopt;
  std::optional<gdi::Surface> s = gdi::Surface::create(w, h);
  if (!s) return std::nullopt;
  const auto* px = reinterpret_cast<const unsigned char*>(data.constData() + i);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, px += 3) s->at(x, y) = (std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2];
  return s;
}
