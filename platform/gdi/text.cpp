// Text on a surface through Qt's font engine. Glyphs are drawn without
// antialiasing into a coverage mask and every covered pixel takes exactly the text
// colour, as on a GDI device without font smoothing. The text cell of a line is
// its advance width by the font's height, with the top-left corner at the given
// point; an opaque background mode fills the cell with the background colour first.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_cache.h"
#include "platform/gdi/span_fill.h"

namespace gdi {

namespace {

// One line of DrawText: its characters after prefix processing, and which of them
// carry the access-key underline.
struct TextLine {
  QString text;
  std::vector<int> underlined;
};

// The part of the surface (and of the clip rectangle, when given) a draw may touch.
struct ClipBox {
  std::int64_t left, top, right, bottom;
};

ClipBox surfaceBox(const Surface& s) { return {0, 0, s.width(), s.height()}; }

ClipBox intersect(ClipBox a, const Rect& r) {
  return {std::max<std::int64_t>(a.left, r.left), std::max<std::int64_t>(a.top, r.top),
          std::min<std::int64_t>(a.right, r.right), std::min<std::int64_t>(a.bottom, r.bottom)};
}

// The coverage mask glyphs are drawn into. One image per thread is kept and grown
// as needed, since allocating a fresh one for every caption costs more than drawing
// it; each draw clears and reads only the top-left part it uses.
QImage& scratchMask(int width, int height) {
  thread_local QImage mask;
  if (mask.width() < width || mask.height() < height)
    mask = QImage(std::max(width, mask.width()), std::max(height, mask.height()),
                  QImage::Format_ARGB32_Premultiplied);
  return mask;
}

// Draws `line` in black into the top-left maskWidth x maskHeight pixels of `mask`,
// cleared first, with the line's cell at (originX, originY) of the mask.
void paintMask(QImage& mask, int maskWidth, int maskHeight, const ResolvedFont& resolved, std::int64_t originX,
               std::int64_t originY, const TextLine& line) {
  const QFontMetrics& metrics = resolved.metrics;
  for (int row = 0; row < maskHeight; ++row)
    std::memset(mask.scanLine(row), 0, std::size_t(maskWidth) * sizeof(QRgb));
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(resolved.font);
  painter.setPen(Qt::black);
  const QPointF origin{double(originX), double(originY)};
  painter.drawText(origin + QPointF(0, metrics.ascent()), line.text);
  // Access-key underlines: one line under each marked character, where the
  // font puts its underline.
  const int thickness = std::max(1, metrics.lineWidth());
  const int underlineY = metrics.ascent() + metrics.underlinePos();
  for (int index : line.underlined) {
    const int from = metrics.horizontalAdvance(line.text.left(index));
    const int to = metrics.horizontalAdvance(line.text.left(index + 1));
    painter.fillRect(QRectF(origin.x() + from, origin.y() + underlineY, to - from, thickness), Qt::black);
  }
}

// Glyphs may reach outside their cell (italics, overhangs): the mask reaches this far
// beyond the cell on every side.
std::int64_t maskMargin(const ResolvedFont& resolved) { return resolved.metrics.height(); }

// Masks up to this size are kept as runs (a caption's is a few thousand pixels); a
// longer line is drawn through a mask cut to the clip box every time.
constexpr std::int64_t kMaxInkMaskPixels = std::int64_t(1) << 20;

// The pixels the glyphs of a line without access keys cover, as runs relative to the
// cell's corner, from the font's store or drawn now into a mask over the whole cell
// and its margin. Glyphs sit at whole-pixel offsets from the cell's corner, so they
// cover the same pixels relative to it wherever the cell lies and however a draw is
// clipped. Null when the mask would be too large to keep.
const std::vector<InkRun>* inkRuns(const ResolvedFont& resolved, const TextLine& line, std::int64_t width) {
  if (const std::vector<InkRun>* kept = resolved.ink->runs(line.text)) return kept;
  const std::int64_t margin = maskMargin(resolved);
  const std::int64_t maskWidth = width + 2 * margin;
  const std::int64_t maskHeight = resolved.metrics.height() + 2 * margin;
  if (maskWidth <= 0 || maskHeight <= 0 || maskWidth * maskHeight > kMaxInkMaskPixels) return nullptr;
  QImage& mask = scratchMask(int(maskWidth), int(maskHeight));
  if (mask.isNull()) return nullptr;
  paintMask(mask, int(maskWidth), int(maskHeight), resolved, margin, margin, line);
  std::vector<InkRun> runs;
  for (int row = 0; row < int(maskHeight); ++row) {
    const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    for (int col = 0; col < int(maskWidth);) {
      if (qAlpha(coverage[col]) == 0) {
        ++col;
        continue;
      }
      const int start = col;
      while (col < int(maskWidth) && qAlpha(coverage[col]) != 0) ++col;
      runs.push_back({std::int32_t(row - margin), std::int32_t(start - margin), std::int32_t(col - margin)});
    }
  }
  return &resolved.ink->keepRuns(line.text, std::move(runs));
}

// Draws one line with its cell's top-left corner at (x, y); `width` is the line's
// advance, which the caller has already measured (measuring lays the text out again).
void drawLine(Surface& surface, const ResolvedFont& resolved, std::int64_t x, std::int64_t y, const TextLine& line,
              std::int64_t width, ColorRef textColor, bool opaque, ColorRef bkColor, ClipBox clip) {
  const QFontMetrics& metrics = resolved.metrics;
  const std::int64_t height = metrics.height();
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  if (opaque) {
    const std::uint32_t bk = toPixel(bkColor);
    for (std::int64_t row = std::max(y, clip.top); row < std::min(y + height, clip.bottom); ++row)
      detail::fillSpan(surface, row, std::max(x, clip.left), std::min(x + width, clip.right), bk);
  }
  if (line.text.isEmpty()) return;
  const std::uint32_t ink = toPixel(textColor);

  if (line.underlined.empty()) {
    if (const std::vector<InkRun>* runs = inkRuns(resolved, line, width)) {
      for (const InkRun& run : *runs) {
        const std::int64_t row = y + run.row;
        if (row < clip.top || row >= clip.bottom) continue;
        detail::fillSpan(surface, row, std::max(x + run.left, clip.left), std::min(x + run.right, clip.right), ink);
      }
      return;
    }
  }

  const std::int64_t margin = maskMargin(resolved);
  const std::int64_t maskLeft = std::max(x - margin, clip.left);
  const std::int64_t maskTop = std::max(y - margin, clip.top);
  const std::int64_t maskRight = std::min(x + width + margin, clip.right);
  const std::int64_t maskBottom = std::min(y + height + margin, clip.bottom);
  if (maskLeft >= maskRight || maskTop >= maskBottom) return;

  const int maskWidth = int(maskRight - maskLeft);
  const int maskHeight = int(maskBottom - maskTop);
  QImage& mask = scratchMask(maskWidth, maskHeight);
  if (mask.isNull()) return;
  paintMask(mask, maskWidth, maskHeight, resolved, x - maskLeft, y - maskTop, line);
  for (int row = 0; row < maskHeight; ++row) {
    const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    std::uint32_t* target = surface.row(int(maskTop + row)) + maskLeft;
    for (int col = 0; col < maskWidth; ++col)
      if (qAlpha(coverage[col]) != 0) target[col] = ink;
  }
}

// "&x" marks x as the access key (underlined); "&&" is a literal "&"; a lone "&"
// at the end is dropped.
TextLine stripPrefixes(const QString& text) {
  if (!text.contains(QLatin1Char('&'))) return {text, {}};  // shares the caller's string
  TextLine line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) {
      line.text += text[i];
      continue;
    }
    if (++i >= text.size()) break;
    if (text[i] != QLatin1Char('&')) line.underlined.push_back(int(line.text.size()));
    line.text += text[i];
  }
  return line;
}

// Splits at line breaks ("\r\n", "\n" or "\r").
QStringList hardLines(const QString& text) {
  QString normalized = text;
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalized.split(QLatin1Char('\n'));
}

// Breaks a line between words so that each piece fits `width`; a word wider than
// `width` stands alone on its line. Spaces at a break are dropped.
template <typename Measure>
QStringList wrapWords(const QString& line, const Measure& measure, std::int64_t width) {
  QStringList out;
  const QStringList words = line.split(QLatin1Char(' '));
  QString current;
  for (const QString& word : words) {
    const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
    if (!current.isEmpty() && measure(candidate) > width) {
      out << current;
      current = word;
    } else {
      current = candidate;
    }
  }
  out << current;
  return out;
}

// The lines DrawText shows, prefixes processed.
std::vector<TextLine> layoutLines(const QString& text, const QFontMetrics& metrics, const Rect& rect,
                                  unsigned format) {
  QStringList raw;
  if (format & dt::kSingleLine) {
    QString single = text;  // shared until a line break has to be taken out
    if (single.contains(QLatin1Char('\r')) || single.contains(QLatin1Char('\n')))
      single.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    raw << single;
  } else {
    for (const QString& hard : hardLines(text)) {
      if (format & dt::kWordBreak) {
        // Prefix markers take no room: measure the words as they will be shown.
        auto shownWidth = [&](const QString& s) -> std::int64_t {
          return metrics.horizontalAdvance((format & dt::kNoPrefix) ? s : stripPrefixes(s).text);
        };
        raw << wrapWords(hard, shownWidth, rect.width());
      } else {
        raw << hard;
      }
    }
  }
  std::vector<TextLine> lines;
  for (const QString& r : raw) {
    if (format & dt::kNoPrefix) {
      lines.push_back({r, {}});
    } else {
      lines.push_back(stripPrefixes(r));
    }
  }
  return lines;
}

// The advance width of `text`, measured once per font and string.
int advanceOf(const ResolvedFont& resolved, const QString& text) {
  if (const std::optional<int> kept = resolved.ink->advance(text)) return *kept;
  const int width = resolved.metrics.horizontalAdvance(text);
  resolved.ink->keepAdvance(text, width);
  return width;
}

}  // namespace

Size DC::textExtent(const QString& text) const {
  const ResolvedFont& resolved = resolveFont(font_);
  return {advanceOf(resolved, text), resolved.metrics.height()};
}

TextMetrics DC::textMetrics() const {
  const QFontMetrics& metrics = resolveFont(font_).metrics;
  return {metrics.height(), metrics.ascent(), metrics.descent(), metrics.averageCharWidth()};
}

bool DC::textOut(int x, int y, const QString& text) {
  const ResolvedFont& resolved = resolveFont(font_);
  drawLine(*surface_, resolved, x, y, TextLine{text, {}}, advanceOf(resolved, text), textColor_,
           bkMode_ == BkMode::Opaque, bkColor_, surfaceBox(*surface_));
  return true;
}

int DC::drawText(const QString& text, Rect& rect, unsigned format) {
  // Kept by value (the font and metrics are implicitly shared, so this is cheap)
  // rather than as a reference into the cache, whose entries may be replaced.
  const ResolvedFont resolved = resolveFont(font_);
  const QFontMetrics& metrics = resolved.metrics;
  const std::int64_t lineHeight = metrics.height();
  const std::vector<TextLine> lines = layoutLines(text, metrics, rect, format);
  const std::int64_t textHeight = lineHeight * std::int64_t(lines.size());

  if (format & dt::kCalcRect) {
    std::int64_t widest = 0;
    for (const TextLine& line : lines) widest = std::max<std::int64_t>(widest, advanceOf(resolved, line.text));
    rect.right = std::int32_t(std::min<std::int64_t>(std::int64_t(rect.left) + widest, INT32_MAX));
    rect.bottom = std::int32_t(std::min<std::int64_t>(std::int64_t(rect.top) + textHeight, INT32_MAX));
    return int(std::min<std::int64_t>(textHeight, INT32_MAX));
  }

  // Vertical placement applies to a single line only, as in GDI.
  std::int64_t top = rect.top;
  if (format & dt::kSingleLine) {
    if (format & dt::kVCenter) top = rect.top + (rect.height() - lineHeight) / 2;
    else if (format & dt::kBottom) top = std::int64_t(rect.bottom) - lineHeight;
  }
  const ClipBox clip = (format & dt::kNoClip) ? surfaceBox(*surface_) : intersect(surfaceBox(*surface_), rect);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::int64_t width = advanceOf(resolved, lines[i].text);
    std::int64_t left = rect.left;
    if (format & dt::kCenter) left = rect.left + (rect.width() - width) / 2;
    else if (format & dt::kRight) left = std::int64_t(rect.right) - width;
    drawLine(*surface_, resolved, left, top + lineHeight * std::int64_t(i), lines[i], width, textColor_,
             bkMode_ == BkMode::Opaque, bkColor_, clip);
  }
  // With vertical placement GDI answers the offset from the rectangle's top to
  // the bottom of the text instead of the text's height.
  const std::int64_t answer = (format & (dt::kVCenter | dt::kBottom)) && (format & dt::kSingleLine)
                                  ? top + textHeight - rect.top
                                  : textHeight;
  return int(std::clamp<std::int64_t>(answer, INT32_MIN, INT32_MAX));
}

}  // namespace gdi
