/*
 * Composites a button picture onto a DC. The picture (a bitmap, or an icon first painted over a
 * ground of the mask colour) and the pixels beneath its spot are both read as 24-bit rows. Each
 * source pixel that is not the mask tone is combined into the copy of the pixels beneath, by the
 * chosen mode, and the result is written back in one call. sourceBitmap supplies the picture,
 * readDib the rows and blend the rule for each pixel.
 */
#include "controls/tombol/drawing/blit_picture.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/rounding.h"

namespace tombol {

namespace {

struct Bgr {
  int blue, green, red;
};

Bgr readBgr(const std::uint8_t* p) { return Bgr{p[0], p[1], p[2]}; }
void writeBgr(std::uint8_t* p, int red, int green, int blue) {
  p[0] = std::uint8_t(blue);
  p[1] = std::uint8_t(green);
  p[2] = std::uint8_t(red);
}

int luminance(const Bgr& s) {
  // The red term is rounded on its own before the others are added; the total is rounded half-even
  // and clamped to 0..255.
  const double l = double(gdi::roundHalfEven(0.30 * s.red)) + 0.59 * s.green + 0.11 * s.blue;
  return std::clamp(gdi::roundHalfEven(l), 0, 255);
}

// One pixel by the mode; returns false when the target pixel stays as it is.
bool blend(const BlitOptions& o, const Bgr& s, std::uint8_t* target) {
  switch (o.mode) {
    case BlitMode::AsIs:
      writeBgr(target, s.red, s.green, s.blue);
      return true;
    case BlitMode::Grey: {
      const int l = luminance(s);
      writeBgr(target, l, l, l);
      return true;
    }
    case BlitMode::Blended: {
      const Bgr t = readBgr(target);
      // Integer average weighted 2:1 toward the picture: source red 255 over target red 0 gives
      // 510 / 3 = 170.
      writeBgr(target, (2 * s.red + t.red) / 3, (2 * s.green + t.green) / 3, (2 * s.blue + t.blue) / 3);
      return true;
    }
    case BlitMode::Solid:
      writeBgr(target, gdi::redOf(o.colour), gdi::greenOf(o.colour), gdi::blueOf(o.colour));
      return true;
    case BlitMode::DarkSolid:
      // Pixels whose channel sum is above 384 keep the pixel beneath: (200, 200, 0) sums to 400
      // and is skipped, while (128, 128, 128) sums to 384 and is painted.
      if (s.red + s.green + s.blue > 384) return false;
      writeBgr(target, gdi::redOf(o.colour), gdi::greenOf(o.colour), gdi::blueOf(o.colour));
      return true;
  }
  // Reached only by a mode value outside the enumeration.
  return false;
}

// The surface as a 24-bit bottom-up device-independent bitmap, each row padded to
// a multiple of 4 bytes.
std::vector<std::uint8_t> readDib(const gdi::Surface& surface, const gdi::DibInfo& info) {
  std::vector<std::uint8_t> bits(gdi::dibImageSize(info));
  gdi::getDIBits(surface, info, bits);
  return bits;
}

}  // namespace

gdi::Picture sourceBitmap(const TombolPicture& picture, int width, int height, gdi::OleColor maskColor) {
  // A bitmap is returned as it is; width and height only size the ground an icon is drawn on.
  if (picture.bitmap) return picture.bitmap;
  if (!picture.icon || picture.icon->isNull()) return nullptr;
  std::optional<gdi::Surface> ground =
      gdi::Surface::create(width, height, gdi::translateOleColor(maskColor).value_or(0));
  if (!ground) return nullptr;
  // Premultiplied ARGB lets the painter blend the icon's alpha over the ground. The painter's
  // scope closes before fromImage, so painting has ended first.
  QImage canvas = ground->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&canvas);
    painter.drawImage(0, 0, *picture.icon);
  }
  return std::make_shared<const gdi::Surface>(gdi::Surface::fromImage(canvas));
}

void blitPicture(gdi::DC& dc, int x, int y, const TombolPicture& picture, const BlitOptions& o) {
  // A spot of zero or negative size draws nothing.
  if (o.width <= 0 || o.height <= 0) return;
  const gdi::Picture source = sourceBitmap(picture, o.width, o.height, o.maskColor);
  if (!source) return;

  // The spot's size comes from the normal picture; another picture (the hover one)
  // may be smaller. Only the part that both cover is read, so no pixel is taken
  // from outside the picture.
  const int w = std::min(o.width, source->width());
  const int h = std::min(o.height, source->height());
  if (w <= 0 || h <= 0) return;

  // A copy of the DC's pixels under the spot is needed, because masked pixels keep it and Blended
  // mixes with it.
  std::optional<gdi::Surface> under = gdi::Surface::create(w, h, 0);
  if (!under) return;
  gdi::DC underDc(*under);
  gdi::bitBlt(underDc, 0, 0, w, h, dc, x, y);
  const gdi::Surface* over = source.get();
  std::optional<gdi::Surface> cropped;
  if (source->width() != w || source->height() != h) {
    cropped = gdi::Surface::create(w, h, 0);
    if (!cropped) return;
    // Takes the top-left w x h of the source, row by row.
    for (int row = 0; row < h; ++row) std::copy_n(source->row(row), w, cropped->row(row));
    over = &*cropped;
  }

  // One header serves both reads, so source and target rows share the same stride and byte
  // offsets.
  const gdi::DibInfo info{w, h, 24};
  std::vector<std::uint8_t> target = readDib(*under, info);
  const std::vector<std::uint8_t> pixels = readDib(*over, info);
  const std::size_t stride = gdi::dibStride(info);
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* s = pixels.data() + std::size_t(row) * stride;
    std::uint8_t* t = target.data() + std::size_t(row) * stride;
    for (int col = 0; col < w; ++col, s += 3, t += 3) {
      const Bgr src = readBgr(s);
      // A masked pixel is skipped, so it keeps the copied DC pixel and shows as transparent.
      if (o.useMaskColor && gdi::rgb(src.red, src.green, src.blue) == o.maskTone) continue;
      blend(o, src, t);
    }
  }
  // The whole w x h block is written back; untouched pixels carry the values just read from the
  // DC.
  gdi::setDIBitsToDevice(dc, x, y, w, h, 0, 0, info, target);
}

}  // namespace tombol
