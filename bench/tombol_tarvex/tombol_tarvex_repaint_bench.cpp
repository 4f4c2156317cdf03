// One full repaint of a window's exit button (97 x 25, rounded, style 6, scheme 3,
// caption "Keluar") at rest, hovered and pressed; and, for scale, QPainter drawing a
// comparable button (gradient fill, rounded outline, text) on an image of that size.
//
// Then every outline: each of the twelve shapes at 49 x 49 and 97 x 25 (the shapes
// other than the two rectangles make that 97 x 97) in every style, focused so that
// the focus outline and its dots are drawn too; beside each shape, QPainter filling
// the same background and stroking the same outline.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "bench/support/push_button_settings.h"
#include "bench/support/resting_site.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"

namespace {

enum class State { Rest, Hover, Pressed };

void BM_ButtonRepaint(benchmark::State& st, State state) {
  bench_support::RestingSite site{{{10, 10}, true, {}, {}}};
  tombol_tarvex::TombolTarvex b;
  b.setSite(&site);
  const forms::PropertyBag bag = bench_support::pushButtonSettings(1);
  b.readProperties(bag);
  b.surface().setSizePixels(97, 25);
  if (state == State::Hover) b.mouseMove(0, 0, 10, 10);
  if (state == State::Pressed) b.mouseDown(1, 0, 10, 10);
  for (auto _ : st) {
    b.repaint();
    benchmark::DoNotOptimize(b.surface().image().data());
  }
}

void BM_QPainterButton(benchmark::State& st) {
  QImage image(97, 25, QImage::Format_RGB32);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  for (auto _ : st) {
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 25);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xDD, 0xDE, 0xD2));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 96, 24), 8, 8);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Keluar"));
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_OutlineRepaint(benchmark::State& st) {
  const auto shape = tombol_tarvex::ButtonShape(st.range(0));
  const int width = int(st.range(1));
  const auto style = tombol_tarvex::ButtonStyle(st.range(2));
  bench_support::RestingSite site{{{10, 10}, true, {}, {}}};
  tombol_tarvex::TombolTarvex b;
  b.setSite(&site);
  b.initProperties();
  b.setCaption(QString());
  b.setButtonShape(shape);
  b.setButtonStyle(style);
  b.surface().setSizePixels(width, width == 97 ? 25 : width);
  b.gotFocus();
  for (auto _ : st) {
    b.repaint();
    benchmark::DoNotOptimize(b.surface().image().data());
  }
}

// The outline of each shape as QPainter draws it: the region's polygon, an ellipse
// or a rounded rectangle.
QPainterPath outlinePath(int shape, double w, double h) {
  QPainterPath path;
  auto polygon = [&](std::initializer_list<QPointF> points) {
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
  };
  const double t = w / 3, T = 2 * w / 3, u = h / 3, U = 2 * h / 3;
  switch (shape) {
    case 0: path.addRect(0, 0, w - 1, h - 1); break;
    case 1: path.addRoundedRect(0, 0, w - 1, h - 1, 8, 8); break;
    case 2: path.addEllipse(1, 1, w - 3, h - 3); break;
    case 3: polygon({{w, h / 2}, {w / 2, 0}, {0, h / 2}, {w / 2, h}}); break;
    case 4: polygon({{0, h}, {w / 2, 0}, {w, h}}); break;
    case 5: polygon({{0, h / 2}, {w, 0}, {w, h}}); break;
    case 6: polygon({{w, h / 2}, {0, 0}, {0, h}}); break;
    case 7: polygon({{0, 1}, {w / 2, h}, {w, 1}}); break;
    case 8: polygon({{w / 2, 0}, {0, U}, {t, U}, {t, h}, {T, h}, {T, U}, {w, U}}); break;
    case 9: polygon({{0, h / 2}, {T, 0}, {T, u}, {w, u}, {w, U}, {T, U}, {T, h}}); break;
    case 10: polygon({{w, h / 2}, {t, 0}, {t, u}, {0, u}, {0, U}, {t, U}, {t, h}}); break;
    default: polygon({{w / 2, h}, {0, u}, {t, u}, {t, 0}, {T, 0}, {T, u}, {w, u}}); break;
  }
  return path;
}

void BM_QPainterOutline(benchmark::State& st) {
  const int shape = int(st.range(0));
  const int width = int(st.range(1));
  const int height = shape <= 1 && width == 97 ? 25 : width;
  QImage image(width, height, QImage::Format_RGB32);
  const QPainterPath path = outlinePath(shape, width, height);
  for (auto _ : st) {
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xDD, 0xDE, 0xD2));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::black);
    p.drawPath(path);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK_CAPTURE(BM_ButtonRepaint, rest, State::Rest);
BENCHMARK_CAPTURE(BM_ButtonRepaint, hover, State::Hover);
BENCHMARK_CAPTURE(BM_ButtonRepaint, pressed, State::Pressed);
BENCHMARK(BM_QPainterButton);
// Arguments: shape, width (49 for 49 x 49, 97 for 97 x 25), style.
BENCHMARK(BM_OutlineRepaint)
    ->ArgNames({"shape", "width", "style"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {49, 97}, benchmark::CreateDenseRange(0, 8, 1)});
BENCHMARK(BM_QPainterOutline)->ArgNames({"shape", "width"})->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {49, 97}});

}  // namespace
