// Work of the drawing layer's primitives with figures far outside the surface:
// every primitive is drawn once at the extremes of the coordinate range (or with
// the widest pen, a huge region, a huge rectangle) and once wholly inside the
// surface, on a tiny and on a window-sized surface. A primitive should cost about
// what its pixels on the surface cost, whatever its coordinates: after the runs a
// table gives each far case's time over its inside anchor.
#include <QString>

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/gdi/cpu_time_reporter.h"
#include "platform/gdi/dc.h"

namespace {

// The far cases' coordinates: the two ends of the int range.
constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;

struct Canvas {
  const char* name;
  int width;
  int height;
};
// A 2 x 12 surface and a 545 x 513 one; each name becomes the middle part of the benchmark names.
constexpr Canvas kCanvases[] = {{"2x12", 2, 12}, {"545x513", 545, 513}};

using Draw = std::function<void(gdi::DC&, int width, int height)>;

// One primitive: drawn far (the worst case) and inside the surface (its anchor).
struct Case {
  // Name of the case, the first part of its benchmark names. Both draws get the DC and the surface
  // size, so a case can aim at the surface's middle or edges.
  const char* name;
  Draw far;
  Draw inside;
};

// Selects a pen of this width in one fixed colour and returns the same DC, so calls chain:
// withBrush(withPen(dc, 3)) selects both. The selection stays on the DC between passes.
gdi::DC& withPen(gdi::DC& dc, int width) {
  dc.selectPen({0x00204080, width});
  return dc;
}
// Selects one fixed solid brush and returns the DC for chaining like withPen, so filled figures
// get an inside as well as an outline.
gdi::DC& withBrush(gdi::DC& dc) {
  dc.selectBrush(gdi::Brush::solid(0x0080C0FF));
  return dc;
}

// Spreads count points evenly from left to right, alternating between top and bottom: zigzag(4, 0,
// 0, 30, 10) gives (0, 0), (10, 10), (20, 0), (30, 10). count must be at least 2, since count - 1
// is the divisor.
std::vector<gdi::Point> zigzag(int count, int left, int top, int right, int bottom) {
  std::vector<gdi::Point> points;
  for (int i = 0; i < count; ++i) {
    // The span is taken in long long because kMax - kMin is 4294967295, beyond int. Multiplied by
    // i it still fits, and the quotient lies between left and right, so the cast back to int is
    // exact.
    const long long x = left + (static_cast<long long>(right) - left) * i / (count - 1);
    points.push_back({int(x), i % 2 == 0 ? top : bottom});
  }
  return points;
}

// Every region case fills with this one colour.
void fillRegion(gdi::DC& dc, const gdi::Region& region) { dc.fillRgn(region, 0x00336699); }

// Regions are painted on the surface, so they are built for it (within its bounds).
gdi::Rect surfaceOf(int width, int height) { return {0, 0, width, height}; }

// Builds an ellipse and a rounded rectangle with corner width kMax and height 40, and combines
// them by Xor. It then joins the result with the whole rectangle by Or: three regions and two
// combines per call, all built within the given rectangle.
gdi::Region ring(int left, int top, int right, int bottom, const gdi::Rect& within) {
  const gdi::Region outer = gdi::Region::ellipse(left, top, right, bottom, within);
  const gdi::Region corners = gdi::Region::roundRect(left, top, right, bottom, kMax, 40, within);
  return gdi::Region::combine(gdi::Region::combine(outer, corners, gdi::CombineMode::Xor),
                              gdi::Region::rect(left, top, right, bottom, within), gdi::CombineMode::Or);
}

// A two-vertex gradient: red goes from 0xFF00 to 0 and blue from 0 to 0xFF00, while green holds at
// 0x8000. The single GradientRect spans vertex 0 to vertex 1.
void gradient(gdi::DC& dc, int x0, int y0, int x1, int y1, gdi::GradientMode mode) {
  const gdi::TriVertex vertices[2] = {{x0, y0, 0xFF00, 0x8000, 0, 0}, {x1, y1, 0, 0x8000, 0xFF00, 0}};
  const gdi::GradientRect rect[1] = {{0, 1}};
  dc.gradientFill(vertices, rect, mode);
}

// A source picture as large as the surface, for the transfers.
gdi::DC& sourceOf(int width, int height) {
  // Sources are kept per surface size for the life of the thread and made on the first request for
  // a size, so only the first pass of a run pays for them. std::map entries never move, so the
  // surface each DC was made from keeps its address when other sizes are added.
  thread_local std::map<std::pair<int, int>, std::pair<gdi::Surface, std::unique_ptr<gdi::DC>>> sources;
  auto& entry = sources[{width, height}];
  if (!entry.second) {
    entry.first = *gdi::Surface::create(width, height, 0x00112233);
    entry.second = std::make_unique<gdi::DC>(entry.first);
  }
  return *entry.second;
}

// Always a 545 x 513 picture of 32-bit pixels, whatever surface or rectangle is asked for; the
// negative height marks rows stored top-down, as in a Windows DIB header. The buffer lives per
// thread, and resize fills only the bytes it adds, so after the first call no pass allocates or
// rewrites it.
void dibTransfer(gdi::DC& dc, int x, int y, int width, int height) {
  thread_local std::vector<std::uint8_t> bits;
  gdi::DibInfo info;
  info.width = 545;
  info.height = -513;
  info.bitCount = 32;
  bits.resize(gdi::dibImageSize(info), 0x5A);
  gdi::setDIBitsToDevice(dc, x, y, width, height, 0, 0, info, bits);
}

// Built once and kept until the program ends. main's registered benchmarks hold references to its
// entries, so it must outlive every run.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"LineThin", [](gdi::DC& dc, int, int) { withPen(dc, 1).moveTo(kMin, kMin + 7); dc.lineTo(kMax, kMax); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, 1).moveTo(0, 0); dc.lineTo(w - 1, h - 1); }},
      {"LineWidestPen", [](gdi::DC& dc, int, int) { withPen(dc, kMax).moveTo(kMin, kMin + 7); dc.lineTo(kMax, kMax); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, kMax).moveTo(0, 0); dc.lineTo(w - 1, h - 1); }},
      {"PolylineWidePen",
       [](gdi::DC& dc, int, int) { withPen(dc, 40).polyline(zigzag(64, kMin, kMin, kMax, kMax)); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, 40).polyline(zigzag(64, 0, 0, w - 1, h - 1)); }},
      {"EllipseSampled", [](gdi::DC& dc, int, int h) { withPen(dc, 1).ellipse(kMin, -3, kMax, h + 3); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, 1).ellipse(0, 0, w, h); }},
      {"EllipseTraced", [](gdi::DC& dc, int, int h) { withPen(dc, 1).ellipse(-32768, -3, 32768, h + 3); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, 1).ellipse(0, 0, w, h); }},
      {"EllipseWidestPen", [](gdi::DC& dc, int, int h) { withPen(dc, kMax).ellipse(kMin, -3, kMax, h + 3); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, kMax).ellipse(0, 0, w, h); }},
      {"EllipseWidePenFar", [](gdi::DC& dc, int, int) { withPen(dc, 1 << 14).ellipse(-1000000, -30000, 1000000, -9000); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, 1 << 14).ellipse(0, 0, w, h); }},
      {"EllipseWidestPenAround",  // a traced outline round the surface, just within the pen's reach
       [](gdi::DC& dc, int w, int h) { withPen(dc, kMax).ellipse(w / 2 - 8226, h / 2 - 8226, w / 2 + 8227, h / 2 + 8227); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, kMax).ellipse(0, 0, w, h); }},
      {"EllipseFilled", [](gdi::DC& dc, int, int) { withBrush(withPen(dc, 3)).ellipse(-30000, -30000, 30000, 30000); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 3)).ellipse(0, 0, w, h); }},
      {"Arc", [](gdi::DC& dc, int, int) { withPen(dc, 5).arc(kMin, kMin, kMax, 8, kMax, 0, kMin, 0); },
       [](gdi::DC& dc, int w, int h) { withPen(dc, 5).arc(0, 0, w, h, w, h / 2, 0, h / 2); }},
      {"RoundRect", [](gdi::DC& dc, int, int) { withBrush(withPen(dc, 9)).roundRect(kMin, kMin, kMax, kMax, kMax, kMax); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 9)).roundRect(0, 0, w, h, w / 2, h / 2); }},
      {"RoundRectTraced",
       [](gdi::DC& dc, int, int) { withBrush(withPen(dc, 1)).roundRect(-40000, -40000, 40000, 40000, 65536, 65536); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 1)).roundRect(0, 0, w, h, w / 2, h / 2); }},
      {"EllipseTracedNeedle",
       [](gdi::DC& dc, int, int) { withBrush(withPen(dc, 1)).ellipse(-1, -32768, 4, 32768); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 1)).ellipse(0, 0, w, h); }},
      {"EllipseTracedAcrossCorner",
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 3)).ellipse(w / 2 - 46341, h / 2 - 46341, w / 2 + 19195, h / 2 + 19195); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 3)).ellipse(0, 0, w, h); }},
      {"RoundRectTracedWidePen",
       [](gdi::DC& dc, int, int) { withBrush(withPen(dc, 40)).roundRect(-40000, -40000, 40000, 40000, 65536, 65536); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 40)).roundRect(0, 0, w, h, w / 2, h / 2); }},
      {"Rectangle", [](gdi::DC& dc, int, int) { withBrush(withPen(dc, kMax)).rectangle(kMin, kMin, kMax, kMax); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, kMax)).rectangle(0, 0, w, h); }},
      {"Polygon",
       [](gdi::DC& dc, int, int) { withBrush(withPen(dc, 7)).polygon(zigzag(16, kMin, kMin, kMax, kMax)); },
       [](gdi::DC& dc, int w, int h) { withBrush(withPen(dc, 7)).polygon(zigzag(16, 0, 0, w - 1, h - 1)); }},
      {"RegionEllipse",
       [](gdi::DC& dc, int w, int h) { fillRegion(dc, gdi::Region::ellipse(kMin, kMin, kMax, kMax, surfaceOf(w, h))); },
       [](gdi::DC& dc, int w, int h) { fillRegion(dc, gdi::Region::ellipse(0, 0, w, h, surfaceOf(w, h))); }},
      {"RegionEllipseTips",  // the surface across the tips of the largest corner ellipse
       [](gdi::DC& dc, int w, int h) {
         // Centred on the surface, 131072 wide and 4 taller than the surface: on 545 x 513 it
         // spans x from -65264 to 65808 and y from -2 to 515.
         fillRegion(dc, gdi::Region::ellipse(w / 2 - 65536, -2, w / 2 + 65536, h + 2, surfaceOf(w, h)));
       },
       [](gdi::DC& dc, int w, int h) { fillRegion(dc, gdi::Region::ellipse(0, 0, w, h, surfaceOf(w, h))); }},
      {"RegionEllipseAcrossCorner",
       [](gdi::DC& dc, int w, int h) {
         // Off-centre: it reaches 46341 above and left of the surface's middle but 19195 below and
         // right of it. On 2 x 12 that is x from -46340 to 19196 and y from -46335 to 19201.
         fillRegion(dc, gdi::Region::ellipse(w / 2 - 46341, h / 2 - 46341, w / 2 + 19195, h / 2 + 19195,
                                             surfaceOf(w, h)));
       },
       [](gdi::DC& dc, int w, int h) { fillRegion(dc, gdi::Region::ellipse(0, 0, w, h, surfaceOf(w, h))); }},
      {"RegionPolygon",
       [](gdi::DC& dc, int w, int h) {
         // Sixteen points spread over the whole int range, filled with the winding rule and built
         // within the surface.
         fillRegion(dc, gdi::Region::polygon(zigzag(16, kMin, kMin, kMax, kMax), gdi::FillMode::Winding, surfaceOf(w, h)));
       },
       [](gdi::DC& dc, int w, int h) {
         fillRegion(dc, gdi::Region::polygon(zigzag(16, 0, 0, w, h), gdi::FillMode::Winding, surfaceOf(w, h)));
       }},
      {"RegionCombine", [](gdi::DC& dc, int w, int h) { fillRegion(dc, ring(kMin, kMin, kMax, kMax, surfaceOf(w, h))); },
       [](gdi::DC& dc, int w, int h) { fillRegion(dc, ring(0, 0, w, h, surfaceOf(w, h))); }},
      {"Gradient", [](gdi::DC& dc, int, int) { gradient(dc, kMin, kMin, kMax, kMax, gdi::GradientMode::Horizontal); },
       [](gdi::DC& dc, int w, int h) { gradient(dc, 0, 0, w, h, gdi::GradientMode::Horizontal); }},
      {"FillRect", [](gdi::DC& dc, int, int) { dc.fillRect({kMax, kMax, kMin, kMin}, 0x00446688); },
       [](gdi::DC& dc, int w, int h) { dc.fillRect({0, 0, w, h}, 0x00446688); }},
      {"FocusRect", [](gdi::DC& dc, int, int) { dc.drawFocusRect({kMin, kMin, kMax, kMax}); },
       [](gdi::DC& dc, int w, int h) { dc.drawFocusRect({0, 0, w, h}); }},
      {"BitBlt", [](gdi::DC& dc, int w, int h) { gdi::bitBlt(dc, kMin, kMin, kMax, kMax, sourceOf(w, h), kMin, kMin); },
       [](gdi::DC& dc, int w, int h) { gdi::bitBlt(dc, 0, 0, w, h, sourceOf(w, h), 0, 0); }},
      {"DibTransfer", [](gdi::DC& dc, int, int) { dibTransfer(dc, kMin, kMin, kMax, kMax); },
       [](gdi::DC& dc, int w, int h) { dibTransfer(dc, 0, 0, w, h); }},
      {"TextOut", [](gdi::DC& dc, int, int) { dc.textOut(kMin, kMin, QStringLiteral("Tombol1 Tombol1 Tombol1")); },
       [](gdi::DC& dc, int, int) { dc.textOut(0, 0, QStringLiteral("Tombol1 Tombol1 Tombol1")); }},
      {"DrawTextWrapped",
       [](gdi::DC& dc, int, int) {
         // A box covering the whole int range for word-wrapped, centred text; it is a local built
         // anew on every call.
         gdi::Rect box{kMin, kMin, kMax, kMax};
         dc.drawText(QStringLiteral("Tombol1 Tombol1 Tombol1"), box, gdi::dt::kWordBreak | gdi::dt::kCenter);
       },
       [](gdi::DC& dc, int w, int h) {
         // The same text wrapped into a box the size of the surface.
         gdi::Rect box{0, 0, w, h};
         dc.drawText(QStringLiteral("Tombol1 Tombol1 Tombol1"), box, gdi::dt::kWordBreak | gdi::dt::kCenter);
       }},
  };
  return table;
}

// Every pass draws onto the same surface and DC without clearing, so later passes draw over
// earlier pixels, and the DC keeps whatever the draw selected.
void run(benchmark::State& state, const Canvas& canvas, const Draw& draw) {
  gdi::Surface surface = *gdi::Surface::create(canvas.width, canvas.height);
  gdi::DC dc(surface);
  for (auto _ : state) {
    draw(dc, canvas.width, canvas.height);
    benchmark::DoNotOptimize(surface.data());
  }
}

// Builds a benchmark name such as "Bounds_Arc/2x12/Far". main registers with it and printRatios
// looks up with it, so the two keys always match.
std::string nameOf(const Case& c, const Canvas& canvas, const char* variant) {
  return std::string("Bounds_") + c.name + "/" + canvas.name + "/" + variant;
}

// Rows follow kCanvases and then the table's order, not the map's sorted keys. A case whose Far or
// Inside run is missing, as when a filter leaves it out, or whose inside time is zero, gets no
// row.
void printRatios(const std::map<std::string, double>& ns) {
  std::printf("\n%-26s %-8s %14s %14s %10s\n", "primitive", "surface", "far (ns cpu)", "inside (ns cpu)",
              "far/inside");
  for (const Canvas& canvas : kCanvases) {
    for (const Case& c : cases()) {
      const auto far = ns.find(nameOf(c, canvas, "Far"));
      const auto inside = ns.find(nameOf(c, canvas, "Inside"));
      if (far == ns.end() || inside == ns.end() || inside->second <= 0) continue;
      std::printf("%-26s %-8s %14.1f %14.1f %10.2f\n", c.name, canvas.name, far->second, inside->second,
                  far->second / inside->second);
    }
  }
}

}  // namespace

// Registers a Far and an Inside benchmark for each case on each surface: 2 surfaces x 29 cases x 2
// = 116 benchmarks.
int main(int argc, char** argv) {
  for (const Canvas& canvas : kCanvases) {
    for (const Case& c : cases()) {
      // The lambdas capture canvas and case by reference, which holds because kCanvases and the
      // static table outlive every run.
      benchmark::RegisterBenchmark(nameOf(c, canvas, "Far").c_str(), [&canvas, &c](benchmark::State& s) { run(s, canvas, c.far); });
      benchmark::RegisterBenchmark(nameOf(c, canvas, "Inside").c_str(),
                                   [&canvas, &c](benchmark::State& s) { run(s, canvas, c.inside); });
    }
  }
  // Runs them on the off-screen platform unless another is set, then prints the far/inside table.
  return runWithTable(argc, argv, printRatios);
}
