// Speed of the drawing layer's primitives against QPainter (raster engine on a
// QImage, no antialiasing) drawing the same figures in the same run. After the
// benchmarks, a table gives each primitive's time and the ratio ours / QPainter;
// no primitive should be slower than QPainter.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/gdi/cpu_time_reporter.h"
#include "platform/gdi/dc.h"

namespace {

// Both canvases share this size, so each pair of benchmarks draws onto the same number of pixels.
constexpr int kCanvasWidth = 600;
constexpr int kCanvasHeight = 500;

// The drawing layer's surface for the Ours_ benchmarks, the same size as qtCanvas's image.
gdi::Surface canvas() { return *gdi::Surface::create(kCanvasWidth, kCanvasHeight); }

// QPainter's twin of canvas(): a 32-bit image of the same size, filled white because a new
// QImage's pixels are uninitialised.
QImage qtCanvas() {
  QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// A painter as a control would use it: no antialiasing, a one-pixel pen.
void preparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
}

// --- a 100-pixel line ---------------------------------------------------------

void Ours_LineTo100(benchmark::State& state) {
  // Surface and DC are made once per run and the loop redraws onto the same pixels, so only the
  // primitive is timed.
  gdi::Surface s = canvas();
  gdi::DC dc(s);
  for (auto _ : state) {
    dc.moveTo(10, 10);
    dc.lineTo(110, 47);
    // DoNotOptimize on the pixel data keeps the compiler from dropping drawing whose result is
    // never read; every benchmark here ends its pass this way.
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Ours_LineTo100);

void QPainter_LineTo100(benchmark::State& state) {
  QImage image = qtCanvas();
  QPainter p(&image);
  preparePainter(p);
  for (auto _ : state) {
    p.drawLine(10, 10, 110, 47);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(QPainter_LineTo100);

// --- an arc of a 100 x 100 box (three quarters) ----------------------------------

void Ours_Arc100(benchmark::State& state) {
  gdi::Surface s = canvas();
  gdi::DC dc(s);
  for (auto _ : state) {
    // The box runs from 10,10 to 110,110, and the arc goes from the radial through (110, 60), the
    // right middle, to the one through (60, 110), the bottom middle.
    dc.arc(10, 10, 110, 110, 110, 60, 60, 110);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Ours_Arc100);

void QPainter_Arc100(benchmark::State& state) {
  QImage image = qtCanvas();
  QPainter p(&image);
  preparePainter(p);
  for (auto _ : state) {
    // Qt gives angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0 and
    // 270 * 16 draw three quarters of the circle.
    p.drawArc(QRect(10, 10, 99, 99), 0, 270 * 16);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(QPainter_Arc100);

// --- a 100 x 30 rounded rectangle outline ----------------------------------------

void Ours_RoundRect100x30(benchmark::State& state) {
  gdi::Surface s = canvas();
  gdi::DC dc(s);
  for (auto _ : state) {
    // A 100 x 30 box with a 15 x 15 corner ellipse.
    dc.roundRect(10, 10, 110, 40, 15, 15);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Ours_RoundRect100x30);

void QPainter_RoundRect100x30(benchmark::State& state) {
  QImage image = qtCanvas();
  QPainter p(&image);
  preparePainter(p);
  for (auto _ : state) {
    // The 99 x 29 QRect comes out 100 x 30, because Qt's aliased one-pixel outline reaches one
    // pixel past the rectangle's right and bottom. Radius 7.5 is half of the 15-wide corner
    // ellipse.
    p.drawRoundedRect(QRect(10, 10, 99, 29), 7.5, 7.5);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(QPainter_RoundRect100x30);

// --- the frame border: a 600 x 500 rounded ring region, built and filled --------

void Ours_RingRegion600x500(benchmark::State& state) {
  gdi::Surface s = canvas();
  gdi::DC dc(s);
  for (auto _ : state) {
    // The outer shape reaches 601 x 501 and the inner one starts one pixel in, so their Xor leaves
    // a one-pixel rounded border. All three regions are rebuilt each pass, so building, combining
    // and filling are all timed.
    const gdi::Region outer = gdi::Region::roundRect(0, 0, kCanvasWidth + 1, kCanvasHeight + 1, 10, 10);
    const gdi::Region inner = gdi::Region::roundRect(1, 1, kCanvasWidth, kCanvasHeight, 10, 10);
    const gdi::Region ring = gdi::Region::combine(outer, inner, gdi::CombineMode::Xor);
    // This value pairs with QColor(0x80, 0x60, 0x40) in the twin, so it holds red in its low byte.
    dc.fillRgn(ring, 0x00406080);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Ours_RingRegion600x500);

void QPainter_RingRegion600x500(benchmark::State& state) {
  QImage image = qtCanvas();
  QPainter p(&image);
  preparePainter(p);
  // No pen, so only the fill is drawn, as with fillRgn.
  p.setPen(Qt::NoPen);
  for (auto _ : state) {
    QPainterPath ring;
    // Odd-even filling turns the two nested rounded rectangles into a ring one pixel wide. The
    // path is rebuilt each pass to match the region rebuilt in the twin.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), 5, 5);
    ring.addRoundedRect(QRectF(1, 1, kCanvasWidth - 2, kCanvasHeight - 2), 5, 5);
    p.fillPath(ring, QColor(0x80, 0x60, 0x40));
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(QPainter_RingRegion600x500);

// --- a full-surface gradient -----------------------------------------------------

void Ours_Gradient600x500(benchmark::State& state) {
  gdi::Surface s = canvas();
  gdi::DC dc(s);
  // Channels are 16-bit, so 0xFF00 and 0xC000 come to 255 and 192 in the twin's gradient: white at
  // the top to pale green at the bottom.
  const gdi::TriVertex vertices[2] = {{0, 0, 0xFF00, 0xFF00, 0xFF00, 0}, {kCanvasWidth, kCanvasHeight, 0xC000, 0xFF00, 0xC000, 0}};
  // One rectangle, spanned by vertex 0 and vertex 1.
  const gdi::GradientRect rect[1] = {{0, 1}};
  for (auto _ : state) {
    dc.gradientFill(vertices, rect, gdi::GradientMode::Vertical);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Ours_Gradient600x500);

void QPainter_Gradient600x500(benchmark::State& state) {
  QImage image = qtCanvas();
  QPainter p(&image);
  preparePainter(p);
  // A vertical gradient from y 0 to the canvas height, in the same colours as the twin's vertices.
  QLinearGradient gradient(0, 0, 0, kCanvasHeight);
  gradient.setColorAt(0, QColor(255, 255, 255));
  gradient.setColorAt(1, QColor(192, 255, 192));
  for (auto _ : state) {
    p.fillRect(QRect(0, 0, kCanvasWidth, kCanvasHeight), gradient);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(QPainter_Gradient600x500);

// --- a short button caption ------------------------------------------------------
// "Tombol1" centred in a button-sized box, in the default 8.25-point sans face.

constexpr char kCaption[] = "Tombol1";

void Ours_DrawTextCaption(benchmark::State& state) {
  gdi::Surface s = canvas();
  gdi::DC dc(s);
  // A transparent background, as QPainter's default, so only the glyphs are drawn.
  dc.setBkMode(gdi::BkMode::Transparent);
  const QString caption = QString::fromLatin1(kCaption);
  for (auto _ : state) {
    // Left, top, right, bottom: 110 - 10 and 40 - 10 give the twin's 100 x 30 QRect.
    gdi::Rect box{10, 10, 110, 40};
    dc.drawText(caption, box, gdi::dt::kCenter | gdi::dt::kVCenter | gdi::dt::kSingleLine);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Ours_DrawTextCaption);

void QPainter_DrawTextCaption(benchmark::State& state) {
  QImage image = qtCanvas();
  QPainter p(&image);
  preparePainter(p);
  // Text antialiasing is off and the drawing layer's default font is used, so both draw the same
  // face and size without smoothing.
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(gdi::Font{}.toQFont());
  const QString caption = QString::fromLatin1(kCaption);
  for (auto _ : state) {
    p.drawText(QRect(10, 10, 100, 30), Qt::AlignCenter, caption);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(QPainter_DrawTextCaption);

// Pairs each Ours_ result with the QPainter_ result of the same primitive: "Ours_Arc100" loses its
// five-character prefix to give "Arc100", which is looked up as "QPainter_Arc100". Rows come out
// in the map's alphabetical order. A primitive without a twin, or whose twin took no time, gets no
// row, which also keeps the ratio from dividing by zero.
void printRatios(const std::map<std::string, double>& ns) {
  std::printf("\n%-22s %14s %17s %14s\n", "primitive", "ours (ns cpu)", "QPainter (ns cpu)", "ours/QPainter");
  for (const auto& [name, ours] : ns) {
    if (name.rfind("Ours_", 0) != 0) continue;
    const std::string primitive = name.substr(5);
    const auto other = ns.find("QPainter_" + primitive);
    if (other == ns.end() || other->second <= 0) continue;
    std::printf("%-22s %14.1f %17.1f %14.2f\n", primitive.c_str(), ours, other->second, ours / other->second);
  }
}

}  // namespace

// The main shared through cpu_time_reporter.h runs the benchmarks and hands the processor times to
// printRatios.
int main(int argc, char** argv) { return runWithTable(argc, argv, printRatios); }
