/*
 * Builds the review sheet as one RGB image. A header row holds each viewer's name, and below it
 * each picture gets a row with its name, any problem text, four copies recoloured by
 * simulatedView, and one line per part under each copy. The same rowHeight sums the sheet's height
 * and advances each row, so rows neither overlap nor leave gaps. Columns sit at the viewer's enum
 * value times the column pitch, so headers, views and part lines line up.
 */
#include "plates/check/review_sheet.h"

#include <QFont>
#include <QPainter>

#include <cstdio>
#include <string>

namespace tintaro::platecheck {

namespace {

// Plates are shown at the size the full test shows them (3255 twips, 217 pixels).
constexpr int kViewWidth = 217;
constexpr int kGap = 8;
constexpr int kNameWidth = 86;
constexpr int kHeaderHeight = 24;
constexpr int kLineHeight = 14;

// Scales the height to the view width, rounding to nearest: a 400 x 300 picture gives (300*217 +
// 200) / 400 = 163. A picture that failed to load keeps a square slot.
int viewHeight(const QImage& picture) {
  return picture.isNull() ? kViewWidth : (picture.height() * kViewWidth + picture.width() / 2) / picture.width();
}

int rowHeight(const SheetRow& row) {
  // At least one text line is reserved, so a row with no parts still leaves room below its views.
  const int lines = static_cast<int>(std::max<std::size_t>(row.result.parts.size(), 1));
  return viewHeight(row.picture) + 4 + lines * kLineHeight + kGap;
}

std::string partLine(const PartResult& part, const ViewerResult& v) {
  char text[120];
  std::snprintf(text, sizeof text, "%s: %s %.2f%s", part.part.c_str(), v.meantSeen ? "seen" : "hidden", v.ratio,
                v.passed() ? "" : "  FAILS");
  return text;
}

}  // namespace

QImage simulatedView(const QImage& picture, colour::Viewer viewer) {
  // Converting to RGB32 first lets each scanline be read as QRgb values and drops any alpha. Each
  // pixel goes to linear RGB, through the viewer's simulation, and back to 8-bit sRGB.
  QImage view = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < view.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(view.scanLine(y));
    for (int x = 0; x < view.width(); ++x) {
      const colour::Srgb8 seen =
          colour::toSrgb8(colour::simulate(viewer, colour::toLinear(qRed(line[x]), qGreen(line[x]), qBlue(line[x]))));
      line[x] = qRgb(seen.r, seen.g, seen.b);
    }
  }
  return view;
}

QImage reviewSheet(const std::vector<SheetRow>& rows) {
  // Four view columns, each followed by a gap: 86 + 4 * (217 + 8) = 986 pixels wide.
  const int width = kNameWidth + 4 * (kViewWidth + kGap);
  int height = kHeaderHeight;
  for (const SheetRow& row : rows) height += rowHeight(row);
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);

  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QFont bold = font;
  bold.setBold(true);

  painter.setFont(bold);
  painter.setPen(QColor(40, 40, 40));
  for (colour::Viewer viewer : colour::kAllViewers) {
    const int left = kNameWidth + static_cast<int>(viewer) * (kViewWidth + kGap);
    painter.drawText(QRect(left, 0, kViewWidth, kHeaderHeight), Qt::AlignCenter,
                     QString::fromUtf8(colour::viewerName(viewer).data(),
                                       static_cast<qsizetype>(colour::viewerName(viewer).size())));
  }

  int top = kHeaderHeight;
  for (const SheetRow& row : rows) {
    // Reset for every row because the previous row's part lines left another font and pen.
    painter.setFont(bold);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRect(4, top, kNameWidth - 8, kLineHeight * 2), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(row.result.picture));
    if (!row.result.problem.empty()) {
      painter.setFont(font);
      painter.setPen(QColor(170, 20, 20));
      painter.drawText(QRect(4, top + kLineHeight * 2, kNameWidth - 8, kLineHeight * 6), Qt::TextWordWrap,
                       QString::fromStdString(row.result.problem));
    }
    const int pictureHeight = viewHeight(row.picture);
    for (colour::Viewer viewer : colour::kAllViewers) {
      const auto v = static_cast<std::size_t>(viewer);
      const int left = kNameWidth + static_cast<int>(v) * (kViewWidth + kGap);
      if (!row.picture.isNull())
        painter.drawImage(QRect(left, top, kViewWidth, pictureHeight), simulatedView(row.picture, viewer));
      painter.setFont(font);
      int lineTop = top + pictureHeight + 2;
      for (const PartResult& part : row.result.parts) {
        const ViewerResult& result = part.viewers[v];
        painter.setPen(result.passed() ? QColor(60, 60, 60) : QColor(190, 20, 20));
        painter.drawText(QRect(left, lineTop, kViewWidth, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(partLine(part, result)));
        lineTop += kLineHeight;
      }
    }
    top += rowHeight(row);
  }
  return sheet;
}

}  // namespace tintaro::platecheck
