/*
 * Lays pictures out in a grid of 160-pixel cells, each above a 22-pixel strip for its number. Any
 * picture wider than a cell is first halved in both directions, then blended by its alpha over the
 * white sheet, centred across its cell and, when it fits, down it too. Its label is then drawn
 * beneath it as small segment digits in dark grey.
 */
#include "plates/generator/contact_sheet.h"

#include "plates/generator/canvas.h"
#include "plates/generator/digit_glyphs.h"

#include <algorithm>

namespace tintaro::plategen {

namespace {

constexpr int kCell = 160;
constexpr int kLabel = 22;

QImage halfSize(const QImage& picture) {
  return picture.scaled(picture.width() / 2, picture.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The digits are 8 wide and 14 high with strokes 1.3 thick on each side, 5 apart, centred in the
// label strip. Each pixel is tested at its centre and set fully or not at all, with no
// anti-aliasing, and the loops stop at the sheet's edges.
void drawLabel(QImage& sheet, const std::string& label, int left, int top) {
  const auto boxes = layoutNumber(label.size(), {left + kCell / 2.0, top + kLabel / 2.0}, 8, 14, 1.3, 5);
  const Region region = numberRegion(label, boxes);
  for (int y = top; y < top + kLabel && y < sheet.height(); ++y)
    for (int x = left; x < left + kCell && x < sheet.width(); ++x)
      if (region.contains({x + 0.5, y + 0.5})) sheet.setPixel(x, y, qRgb(40, 40, 40));
}

}  // namespace

QImage contactSheet(const std::vector<SheetEntry>& entries, int columns) {
  // Rounds up, so a partly filled last row still gets a cell: 7 entries in 3 columns give 3 rows.
  const int rows = static_cast<int>((entries.size() + static_cast<std::size_t>(columns) - 1) / columns);
  QImage sheet(columns * kCell, rows * (kCell + kLabel), QImage::Format_RGB32);
  sheet.fill(qRgb(255, 255, 255));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int left = static_cast<int>(i % columns) * kCell;
    const int top = static_cast<int>(i / columns) * (kCell + kLabel);
    // Only the width is tested, but halfSize halves both sides.
    const QImage small = entries[i].picture.width() > kCell ? halfSize(entries[i].picture) : entries[i].picture;
    // A picture taller than the cell starts at the cell's top rather than above it.
    const int x = left + (kCell - small.width()) / 2, y = top + std::max(0, kCell - small.height()) / 2;
    for (int sy = 0; sy < small.height() && y + sy < sheet.height(); ++sy)
      for (int sx = 0; sx < small.width() && x + sx < sheet.width(); ++sx) {
        const QRgb p = small.pixel(sx, sy);
        // A picture without an alpha channel reads as 255 here, so it replaces the sheet's pixel.
        const int a = qAlpha(p);
        const QRgb under = sheet.pixel(x + sx, y + sy);
        // Integer blend: an alpha of 255 gives the picture's channel, 0 leaves the sheet's, 128
        // about half of each.
        auto mix = [&](int top, int bottom) { return (top * a + bottom * (255 - a)) / 255; };
        sheet.setPixel(x + sx, y + sy,
                       qRgb(mix(qRed(p), qRed(under)), mix(qGreen(p), qGreen(under)), mix(qBlue(p), qBlue(under))));
      }
    drawLabel(sheet, entries[i].label, left, top + kCell);
  }
  return sheet;
}

}  // namespace tintaro::plategen
