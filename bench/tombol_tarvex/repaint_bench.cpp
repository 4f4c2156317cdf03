// One full repaint of a window's exit button (97 x 25, rounded, style 6, scheme 3,
// caption "Keluar") at rest, hovered and pressed; and, for scale, QPainter drawing a
// comparable button (gradient fill, rounded outline, text) on an image of that size.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/gdi/font.h"

namespace {

// A site for the benchmark whose callbacks do nothing and whose ambient properties are
// default-constructed. It reports capture as held and the cursor at (10, 10), and screenToClient
// returns that point unchanged, so the button sees the pointer at client (10, 10), inside the 97 x
// 25 area.
class BenchSite : public forms::ControlSite {
 public:
  forms::AmbientProperties ambient() const override { return {}; }
  void propertyChanged(const QString&) override {}
  void raiseEvent(const QString&, forms::EventArgs&) override {}
  void refresh() override {}
  void windowRegionChanged(bool) override {}
  void sizeChanged() override {}
  void setCapture() override {}
  void releaseCapture() override {}
  bool hasCapture() const override { return true; }
  gdi::Point cursorPosScreen() const override { return {10, 10}; }
  gdi::Point screenToClient(gdi::Point s) const override { return s; }
  void setCursor(forms::CursorKind) override {}
};

enum class State { Rest, Hover, Pressed };

void BM_ButtonRepaint(benchmark::State& st, State state) {
  BenchSite site;
  tombol_tarvex::TombolTarvex b;
  b.setSite(&site);
  forms::PropertyBag bag;  // the settings of every push button of the windows
  bag.set(QStringLiteral("ButtonShape"), 1);
  bag.set(QStringLiteral("ButtonStyle"), 6);
  bag.set(QStringLiteral("ButtonStyleColors"), 3);
  bag.set(QStringLiteral("BackColor"), 0x00D2DEDD);
  bag.set(QStringLiteral("BackColorPressed"), 0x00FFFFFF);
  bag.set(QStringLiteral("BackColorHover"), 0x00FFFFFF);
  bag.set(QStringLiteral("Caption"), QStringLiteral("Keluar"));
  bag.set(QStringLiteral("Font"), QStringLiteral("Tahoma,8.25"));
  b.readProperties(bag);
  // The size is set after readProperties, so each repaint draws at 97 x 25 whatever the properties
  // carried.
  b.surface().setSizePixels(97, 25);
  // The hover or pressed state is entered once, before timing; every iteration then repaints that
  // same state.
  if (state == State::Hover) b.mouseMove(0, 0, 10, 10);
  if (state == State::Pressed) b.mouseDown(1, 0, 10, 10);
  for (auto _ : st) {
    b.repaint();
    // Touching the surface's pixels keeps the repaint's output observable, so the loop body cannot
    // be dropped.
    benchmark::DoNotOptimize(b.surface().image().data());
  }
}

void BM_QPainterButton(benchmark::State& st) {
  QImage image(97, 25, QImage::Format_RGB32);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  for (auto _ : st) {
    // The painter is begun and ended inside the loop, so its setup and teardown are timed along
    // with the drawing, as in a full repaint.
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 25);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xDD, 0xDE, 0xD2));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::black);
    // The outline is one pixel smaller than the image, so the one-pixel pen stays inside 97 x 25.
    p.drawRoundedRect(QRectF(0, 0, 96, 24), 8, 8);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Keluar"));
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK_CAPTURE(BM_ButtonRepaint, rest, State::Rest);
BENCHMARK_CAPTURE(BM_ButtonRepaint, hover, State::Hover);
BENCHMARK_CAPTURE(BM_ButtonRepaint, pressed, State::Pressed);
BENCHMARK(BM_QPainterButton);

}  // namespace

int main(int argc, char** argv) {
  // Rendering goes offscreen unless QT_QPA_PLATFORM is already set, in which case its value is
  // kept, so the benchmark runs without a display.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  // The application object must exist before fonts are registered and before any text is drawn.
  QGuiApplication app(argc, argv);
  gdi::registerFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
