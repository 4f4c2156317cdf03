// The second button as its host drives it, at its default size of 83 x 28 with the
// caption "Tombol1": a forced redraw in the normal look of each type (the image
// cleared, the drawing input made, the look drawn), and the two things that happen
// on every mouse move and every 3 ms while the mouse rests on the button: a move that
// changes neither look nor caption, and a timer tick that finds the mouse still there.
// Both must stay far below a redraw, since they repeat without end.

#include <benchmark/benchmark.h>

#include "bench/support/resting_site.h"
#include "controls/tombol/tombol.h"

namespace {

struct Button {
  // The pointer always rests on the button.
  bench_support::RestingSite site{{{40, 14}, false, QStringLiteral("Tombol1"), QStringLiteral("Tahoma")}};
  tombol::Tombol b;
  explicit Button(int type) {
    b.setSite(&site);
    b.created();
    b.initProperties();
    b.setButtonType(type);
    b.shown();
  }
};

void BM_ControlRedrawNormal(benchmark::State& st) {
  Button t(int(st.range(0)));
  for (auto _ : st) {
    t.b.redraw(tombol::kStateNormal, true);
    benchmark::DoNotOptimize(t.b.surface().image().data());
  }
}

void BM_MouseMoveWithoutChange(benchmark::State& st) {
  Button t(2);
  t.b.mouseMove(0, 0, 40, 14);  // the mouse comes in: hovered from now on
  for (auto _ : st) t.b.mouseMove(0, 0, 40, 14);
}

void BM_HoverTimerTickWhileOver(benchmark::State& st) {
  Button t(2);
  t.b.mouseMove(0, 0, 40, 14);
  for (auto _ : st) t.b.overTimerTick();
}

BENCHMARK(BM_ControlRedrawNormal)->ArgName("type")->DenseRange(1, 14);
BENCHMARK(BM_MouseMoveWithoutChange);
BENCHMARK(BM_HoverTimerTickWhileOver);

}  // namespace
