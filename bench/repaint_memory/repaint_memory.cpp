// Repainting each control over and over (100,000 times by default) in a few states
// must leave the memory where it was: a repaint may keep nothing beyond what the
// control holds on purpose (its surface, its fonts, one glyph mask). For every control
// and state the program repaints a while to fill what is kept, then prints the heap
// in use and the resident memory before and after the long run, and ends with status
// 1 when the heap grew by more than a small allowance.
//
//   repaint_memory [--repaints N]

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/push_button_settings.h"
#include "bench/support/resting_site.h"
#include "controls/tombol/tombol.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/gdi/font.h"

namespace {

// The pointer rests inside the control; the control thinks itself named Tombol1.
const bench_support::RestingSiteSettings kTombolSite{{10, 10}, false, QStringLiteral("Tombol1"), QStringLiteral("Tahoma")};

constexpr long kWarmUpRepaints = 1000;
// More than this much heap growth over the long run is a leak, not noise.
constexpr long kAllowedHeapGrowthBytes = 64 * 1024;

// The heap in use: what malloc has handed out and not been given back.
long heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return long(info.uordblks + info.hblkhd);
}

// The resident set of the process, in bytes.
long residentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) * 1024;
  return -1;
}

// The progress caption of the full test, for plate n of 38.
QString plateCaption(long n) { return QStringLiteral("Tes Buta Warna - %1 of 38 plates").arg(n % 38 + 1); }

// One control in one state; repaint(n) draws it for the n-th time.
struct Case {
  QString control;
  QString state;
  std::function<void(long n)> repaint;
  std::shared_ptr<void> keepAlive;
};

Case frameCase(const QString& state, bool captionChanges) {
  auto site = std::make_shared<bench_support::RestingSite>(kTombolSite);
  auto frame = std::make_shared<xpframe::XPFrame>();
  frame->setSite(site.get());
  frame->initProperties();
  frame->surface().setSizePixels(545, 513);  // the largest window's frame
  frame->setCaption(plateCaption(0));
  return {QStringLiteral("XPFrame"), state,
          [frame, captionChanges](long n) {
            if (captionChanges) frame->setCaption(plateCaption(n));  // repaints
            else frame->repaintFrame();
          },
          std::make_shared<std::pair<decltype(site), decltype(frame)>>(site, frame)};
}

enum class ButtonInput { Rest, Hover, Pressed, Focused };

Case skinnedButtonCase(const QString& state, tombol_tarvex::ButtonShape shape, ButtonInput input, bool captionChanges) {
  auto site = std::make_shared<bench_support::RestingSite>(kTombolSite);
  auto button = std::make_shared<tombol_tarvex::TombolTarvex>();
  button->setSite(site.get());
  const forms::PropertyBag bag = bench_support::pushButtonSettings(int(shape));
  button->readProperties(bag);
  button->surface().setSizePixels(97, shape == tombol_tarvex::ButtonShape::RoundedRectangle ? 25 : 97);
  if (input == ButtonInput::Hover) button->mouseMove(0, 0, 10, 10);
  if (input == ButtonInput::Pressed) button->mouseDown(1, 0, 10, 10);
  if (input == ButtonInput::Focused) button->gotFocus();
  return {QStringLiteral("TombolTarvex"), state,
          [button, captionChanges](long n) {
            if (captionChanges) button->setCaption(plateCaption(n));  // repaints
            else button->repaint();
          },
          std::make_shared<std::pair<decltype(site), decltype(button)>>(site, button)};
}

Case secondButtonCase(const QString& state, int type, int drawState, bool focused) {
  auto site = std::make_shared<bench_support::RestingSite>(kTombolSite);
  auto button = std::make_shared<tombol::Tombol>();
  button->setSite(site.get());
  button->created();
  button->initProperties();
  button->setButtonType(type);
  button->shown();
  if (focused) button->gotFocus();
  return {QStringLiteral("Tombol"), state, [button, drawState](long) { button->redraw(drawState, true); },
          std::make_shared<std::pair<decltype(site), decltype(button)>>(site, button)};
}

std::vector<Case> allCases() {
  using tombol_tarvex::ButtonShape;
  return {
      frameCase(QStringLiteral("at rest"), false),
      frameCase(QStringLiteral("caption changing"), true),
      skinnedButtonCase(QStringLiteral("rounded, at rest"), ButtonShape::RoundedRectangle, ButtonInput::Rest, false),
      skinnedButtonCase(QStringLiteral("rounded, hovered"), ButtonShape::RoundedRectangle, ButtonInput::Hover, false),
      skinnedButtonCase(QStringLiteral("rounded, pressed"), ButtonShape::RoundedRectangle, ButtonInput::Pressed, false),
      skinnedButtonCase(QStringLiteral("rounded, caption changing"), ButtonShape::RoundedRectangle, ButtonInput::Rest,
                        true),
      skinnedButtonCase(QStringLiteral("ellipse, focused"), ButtonShape::Ellipse, ButtonInput::Focused, false),
      skinnedButtonCase(QStringLiteral("right arrow, focused"), ButtonShape::ArrowRight, ButtonInput::Focused, false),
      secondButtonCase(QStringLiteral("type 1, normal"), 1, tombol::kStateNormal, false),
      secondButtonCase(QStringLiteral("type 2, pressed"), 2, tombol::kStatePressed, false),
      secondButtonCase(QStringLiteral("type 14, focused"), 14, tombol::kStateNormal, true),
  };
}

long repaintsFromArguments(const QStringList& args) {
  const qsizetype at = args.indexOf(QStringLiteral("--repaints"));
  if (at < 0) return 100000;
  bool ok = false;
  const long n = at + 1 < args.size() ? args[at + 1].toLong(&ok) : 0;
  return ok && n > 0 ? n : -1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  gdi::registerFonts();
  const long repaints = repaintsFromArguments(app.arguments());
  if (repaints < 0) {
    std::fprintf(stderr, "usage: repaint_memory [--repaints N]   (N > 0, default 100000)\n");
    return 2;
  }

  std::printf("%-13s %-26s %12s %12s %10s %10s %10s\n", "control", "state", "heap before", "heap after", "growth",
              "RSS before", "RSS after");
  bool flat = true;
  for (Case& c : allCases()) {
    for (long n = 0; n < kWarmUpRepaints; ++n) c.repaint(n);
    malloc_trim(0);
    const long heapBefore = heapInUse(), rssBefore = residentBytes();
    for (long n = 0; n < repaints; ++n) c.repaint(n);
    malloc_trim(0);
    const long heapAfter = heapInUse(), rssAfter = residentBytes();
    const long growth = heapAfter - heapBefore;
    if (growth > kAllowedHeapGrowthBytes) flat = false;
    std::printf("%-13s %-26s %10.1f K %10.1f K %8.1f K %8.1f M %8.1f M%s\n", qPrintable(c.control), qPrintable(c.state),
                heapBefore / 1024.0, heapAfter / 1024.0, growth / 1024.0, rssBefore / 1048576.0, rssAfter / 1048576.0,
                growth > kAllowedHeapGrowthBytes ? "  GROWS" : "");
    std::fflush(stdout);
  }
  std::printf("%ld repaints per row after %ld to warm up; allowed heap growth %ld K: %s\n", repaints, kWarmUpRepaints,
              kAllowedHeapGrowthBytes / 1024, flat ? "flat" : "GROWS");
  return flat ? 0 : 1;
}
