// Repainting the largest window's frame (545 x 513 pixels), next to Qt's own painter
// drawing a linear gradient and a rounded outline of the same size, for scale.
// Goal: at most 1.5 ms per repaint and at most three times the painter's figure.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "controls/xpframe/xp_frame.h"

namespace {

constexpr int kWidth = 8175 / 15;
constexpr int kHeight = 7695 / 15;

void BM_RepaintFrame(benchmark::State& state) {
  xpframe::XPFrame frame;
  frame.initProperties();
  frame.surface().setSizePixels(kWidth, kHeight);
  frame.setHeaderLightColor(0x0018ED33);
  frame.setHeaderDarkColor(0x002F9623);
  frame.setBackLightColor(0x00A6FBC4);
  frame.setBackDarkColor(0x00FFFFFF);
  frame.setBorderColor(0x0026650C);
  frame.setTextColor(0x00C0FFC0);
  frame.setCaption(QStringLiteral("Testimonial"));
  for (auto _ : state) {
    frame.repaintFrame();
    benchmark::DoNotOptimize(frame.surface().image().data());
  }
}
BENCHMARK(BM_RepaintFrame)->Unit(benchmark::kMicrosecond);

void BM_PainterGradientAndOutline(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xC4, 0xFB, 0xA6));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(0x0C, 0x65, 0x26));
    p.drawRoundedRect(QRectF(0, 0, kWidth - 1, kHeight - 1), 5, 5);
    p.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_PainterGradientAndOutline)->Unit(benchmark::kMicrosecond);

}  // namespace
