#include "controls/xpframe/icon_surface.h"

#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "platform/gdi/dib.h"
#include "platform/resources/program_module.h"

namespace xpframe {

resources::BitmapInfoHeader IconSurface::emptyHeader() {
  resources::BitmapInfoHeader h;
  h.size = 0;
  h.planes = 0;
  return h;
}

bool IconSurface::create(int width, int height) {
  release();
  resources::BitmapInfoHeader h;
  h.width = width;
  h.height = height;
  h.planes = 1;
  h.bitCount = 32;
  // The header's image size is a 32-bit field: any width and height, however
  // absurd, give it the low 32 bits of the product.
  h.sizeImage = std::uint32_t(width) * 4u * std::uint32_t(height);
  header_ = h;
  if (width < 1 || height == 0 || height == std::numeric_limits<int>::min()) {
    release();
    return false;
  }
  const int rows = height < 0 ? -height : height;
  if (std::int64_t(width) * rows > gdi::Surface::kMaxPixels) {
    release();
    return false;
  }
  auto section = gdi::Surface::create(width, rows, 0);
  if (!section) {
    release();
    return false;
  }
  section_ = std::make_unique<gdi::Surface>(std::move(*section));
  memoryDc_ = std::make_unique<gdi::DC>(*section_);
  return true;
}

void IconSurface::release() {
  memoryDc_.reset();
  section_.reset();
  header_ = emptyHeader();
}

void IconSurface::blendOnto(gdi::DC& dc, int x, int y) const {
  if (!hasIcon()) return;
  const int w = section_->width();
  const int h = section_->height();

  // A temporary section of the icon's size receives what is drawn under the icon.
  auto under = gdi::Surface::create(w, h, 0);
  if (!under) return;
  gdi::DC underDc(*under);
  gdi::bitBlt(underDc, 0, 0, w, h, dc, x, y);

  for (int row = 0; row < h; ++row) {
    std::uint32_t* dest = under->row(row);
    const std::uint32_t* icon = section_->row(row);
    for (int col = 0; col < w; ++col) {
      const std::uint32_t a = icon[col] >> 24;
      std::uint32_t out = dest[col] & 0xFF000000u;  // the fourth byte stays as copied
      for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t d = (dest[col] >> shift) & 0xFF;
        const std::uint32_t s = (icon[col] >> shift) & 0xFF;
        out |= ((d * (255 - a) + s * a) / 255) << shift;
      }
      dest[col] = out;
    }
  }

  // The temporary section's memory is a top-down 32-bit picture of w x h pixels.
  const gdi::DibInfo info{w, -h, 32};
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(under->data());
  gdi::stretchDIBits(dc, x, y, w, h, 0, 0, w, h, info,
                     std::span<const std::uint8_t>(bytes, std::size_t(w) * 4 * std::size_t(h)));
}

bool isNoIconId(const QVariant& resourceId) {
  if (!resourceId.isValid() || resourceId.isNull()) return true;
  bool numeric = false;
  const double value = resourceId.typeId() == QMetaType::QString ? resourceId.toString().trimmed().toDouble(&numeric)
                                                                 : resourceId.toDouble(&numeric);
  return numeric && value == 0.0;
}

QString iconResourceName(const QVariant& resourceId) {
  const QString text = resourceId.toString();
  bool numeric = false;
  switch (resourceId.typeId()) {
    case QMetaType::QString:
      text.trimmed().toDouble(&numeric);
      break;
    default:
      resourceId.toDouble(&numeric);
      break;
  }
  return numeric ? QStringLiteral("#") + text : text;
}

namespace {

// Copies the resource's pixel rows into the section, turning bottom-up rows over.
void copyPixels(gdi::Surface& section, std::span<const std::uint8_t> pixels, bool bottomUp) {
  const std::size_t rowBytes = std::size_t(section.width()) * 4;
  for (int row = 0; row < section.height(); ++row) {
    const int y = bottomUp ? section.height() - 1 - row : row;
    std::memcpy(section.row(y), pixels.data() + std::size_t(row) * rowBytes, rowBytes);
  }
}

}  // namespace

bool loadIconBitmap(IconSurface& icon, const QVariant& resourceId) {
  // The program's own file: its folder, a separator unless the folder ends with one,
  // and its file name. Nothing is appended: the platform's program files have no
  // fixed extension.
  const QString folder = resources::programFolder();
  const QString path =
      folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + resources::programFileName();
  const QFileInfo file(path);
  if (!file.exists() || file.size() <= 0) return false;

  const auto module = resources::DataModule::open(path);
  if (!module) return false;
  const auto data = module->findResource(iconResourceName(resourceId), resources::kTypeBitmap);
  if (!data) return false;
  const auto header = resources::BitmapInfoHeader::fromBytes(*data);
  if (!header || header->bitCount != 32) return false;

  // The header's width and height are trusted only as far as the resource holds
  // that many pixels after the header, and that is checked before the section is
  // made: a header of a few bytes must not make the program set aside gigabytes.
  const std::span<const std::uint8_t> pixels = data->subspan(resources::BitmapInfoHeader::kSize);
  const std::int64_t rows = header->height < 0 ? -std::int64_t(header->height) : std::int64_t(header->height);
  if (header->width > 0 && std::uint64_t(header->width) * 4 * std::uint64_t(rows) > pixels.size()) {
    icon.release();
    return false;
  }
  if (!icon.create(header->width, header->height)) return false;
  copyPixels(*icon.section(), pixels, header->height > 0);
  return true;
}

}  // namespace xpframe
