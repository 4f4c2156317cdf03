#include "platform/gdi/surface.h"

#include "platform/gdi/span_fill.h"

#include <algorithm>
#include <new>

namespace gdi {

std::optional<Surface> Surface::create(int width, int height, ColorRef fill) {
  if (width < 0 || height < 0) return std::nullopt;
  if (std::int64_t(width) * std::int64_t(height) > kMaxPixels) return std::nullopt;
  Surface s;
  try {
    s.pixels_.assign(std::size_t(width) * std::size_t(height), toPixel(fill));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  s.width_ = width;
  s.height_ = height;
  return s;
}

Surface Surface::fromImage(const QImage& image) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::optional<Surface> s = create(rgb.width(), rgb.height());
  if (!s) return Surface();
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::uint32_t* dst = s->row(y);
    for (int x = 0; x < rgb.width(); ++x) dst[x] = src[x] & 0x00FFFFFFu;
  }
  return std::move(*s);
}

void Surface::fill(ColorRef color) { detail::fillPixels(pixels_.data(), std::int64_t(pixels_.size()), toPixel(color)); }

bool Surface::resize(int width, int height, ColorRef fill) {
  std::optional<Surface> next = create(width, height, fill);
  if (!next) return false;
  const int w = std::min(width, width_);
  const int h = std::min(height, height_);
  for (int y = 0; y < h; ++y) std::copy_n(row(y), w, next->row(y));
  *this = std::move(*next);
  return true;
}

QImage Surface::view() const {
  if (width_ == 0 || height_ == 0) return QImage();
  return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
                width_ * int(sizeof(std::uint32_t)), QImage::Format_RGB32);
}

}  // namespace gdi
