// One whole drawing of an 83 x 28 button of each type in its normal look, with the
// caption "Tombol1" and without a caption; and, for scale, QPainter drawing the
// same two-ring bevel and caption of type 2 on an image of that size.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "controls/tombol/drawing/tombol_draw.h"
#include "platform/gdi/font.h"

namespace {

constexpr int kW = 83;
constexpr int kH = 28;

// Fills one drawing input: tones computed from the type, a focus box 4 pixels in from each edge,
// and with a caption a box measured with kCalcRect on the given font, then centred.
tombol::TombolDrawInput buttonInput(int type, bool withCaption, const gdi::DC& dc) {
  tombol::TombolDrawInput in;
  in.W = kW;
  in.H = kH;
  in.buttonType = type;
  in.toneSource.buttonType = type;
  in.tones = tombol::computeTones(in.toneSource);
  in.focusBox = {4, 4, kW - 4, kH - 4};
  if (withCaption) {
    in.caption = QStringLiteral("Tombol1");
    gdi::Rect box{1, 1, kW - 2, kH - 2};
    gdi::DC measuring = dc;
    measuring.drawText(in.caption, box, gdi::dt::kCalcRect | gdi::dt::kWordBreak);
    // Centring shifts the measured box by half the space it leaves; if it ends at right 43 and
    // bottom 14, dx = (83 - 43) / 2 = 20 and dy = (28 - 14) / 2 = 7.
    const int dx = (kW - box.right) / 2, dy = (kH - box.bottom) / 2;
    in.captionBox = {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
  }
  gdi::Surface backdrop = *gdi::Surface::create(kW, kH, 0x00808080);
  // The static is set from the first call's grey backdrop only and outlives the returned input, so
  // its background pointer stays valid inside the timed loop.
  static gdi::Surface s_backdrop = backdrop;
  in.background = &s_backdrop;
  return in;
}

void BM_DrawNormal(benchmark::State& st) {
  const int type = int(st.range(0));
  const bool withCaption = st.range(1) != 0;
  // The surface, font and transparent background mode are set once, outside the loop, so each
  // iteration times only drawTombol.
  gdi::Surface surface = *gdi::Surface::create(kW, kH);
  gdi::DC dc(surface);
  gdi::Font font;
  font.name = QStringLiteral("Tahoma");
  dc.selectFont(font);
  dc.setBkMode(gdi::BkMode::Transparent);
  const tombol::TombolDrawInput in = buttonInput(type, withCaption, dc);
  for (auto _ : st) {
    tombol::drawTombol(dc, in, tombol::kStateNormal);
    // Keeps the pixel writes from being optimised away.
    benchmark::DoNotOptimize(surface.data());
  }
}

// The type-2 look with QPainter: back fill, two rings of lines, centred caption.
void BM_QPainterBevel(benchmark::State& st) {
  QImage image(kW, kH, QImage::Format_RGB32);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  const QColor face(0xEC, 0xE9, 0xD8), highlight(Qt::white), light(0xF1, 0xEF, 0xE2), shadow(0xAC, 0xA8, 0x99),
      dark(0x71, 0x6F, 0x64);
  const bool withCaption = st.range(0) != 0;
  for (auto _ : st) {
    // Making and ending the painter on every pass counts its set-up in the time, as a whole
    // drawing would.
    QPainter p(&image);
    p.fillRect(image.rect(), face);
    p.setPen(highlight);
    // Outer ring: white top and left, dark right and bottom; the inner ring, one pixel in, uses
    // light and shadow.
    p.drawLine(0, kH - 1, 0, 0);
    p.drawLine(0, 0, kW - 1, 0);
    p.setPen(dark);
    p.drawLine(kW - 1, 0, kW - 1, kH - 1);
    p.drawLine(kW - 1, kH - 1, 0, kH - 1);
    p.setPen(light);
    p.drawLine(1, kH - 2, 1, 1);
    p.drawLine(1, 1, kW - 2, 1);
    p.setPen(shadow);
    p.drawLine(kW - 2, 1, kW - 2, kH - 2);
    p.drawLine(kW - 2, kH - 2, 1, kH - 2);
    if (withCaption) {
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Tombol1"));
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void typesAndCaptions(benchmark::internal::Benchmark* b) {
  b->ArgNames({"type", "caption"});
  // Fourteen types by two caption settings gives 28 runs, all captionless runs first.
  for (int caption : {0, 1})
    for (int type = 1; type <= 14; ++type) b->Args({type, caption});
}

BENCHMARK(BM_DrawNormal)->Apply(typesAndCaptions);
BENCHMARK(BM_QPainterBevel)->ArgName("caption")->Arg(0)->Arg(1);

}  // namespace
