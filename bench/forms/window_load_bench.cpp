// Loading and unloading the program's windows from their definitions, with the real
// header frame and buttons and stand-in pictures, on Qt's off-screen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>

#include <utility>
#include <vector>

#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/forms/definition/definition.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/forms/window/window.h"
#include "platform/gdi/font.h"

namespace {

// Reads a window definition from the source tree, with %1 replaced by the window name, so "Form2"
// reads Form2.window. A file that cannot be opened and an empty file both give an empty string,
// and callers treat that as missing.
QString definitionFile(const QString& window) {
  QFile file(QStringLiteral(TINTARO_SOURCE_DIR "/app/windows/definitions/%1.window").arg(window));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sets up a runtime with the two real control kinds and a picture provider that answers every
// picture name with the same 380 x 380 image. It then times repeated load and unload of one
// window; everything before the loop is untimed.
void loadWindow(benchmark::State& state, const char* name) {
  forms::Runtime runtime;
  runtime.controlKinds().add(QStringLiteral("XPFrame"), [] { return std::make_unique<xpframe::XPFrame>(); });
  runtime.controlKinds().add(QStringLiteral("TombolTarvex"), [] { return std::make_unique<tombol_tarvex::TombolTarvex>(); });
  QImage stand_in(380, 380, QImage::Format_RGB32);
  stand_in.fill(Qt::darkGreen);
  runtime.pictures().setProvider([&](const QString&) { return stand_in; });
  // A missing definition skips the benchmark instead of timing a load that has nothing to build.
  const QString text = definitionFile(QString::fromLatin1(name));
  if (text.isEmpty()) {
    state.SkipWithError("no definition file");
    return;
  }
  runtime.definitions().add(QString::fromLatin1(name), text);
  forms::Window& window = runtime.window(QString::fromLatin1(name));
  for (auto _ : state) {
    window.load();
    window.unload();
    // No event loop runs between passes, so objects scheduled with deleteLater would never be
    // destroyed. Delivering the deferred deletes here frees each pass's objects within the timed
    // pass, so later passes do not pile up memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A control that only fills its surface: the runtime's own share of a load.
class PlainControl : public forms::UserControl {
 public:
  PlainControl() : UserControl(QStringLiteral("Plain")) {}
  void readProperties(const forms::PropertyBag& bag) override { caption_ = bag.read(QStringLiteral("Caption"), QString()).toString(); }
  void resized() override { surface().cls(); }

 private:
  QString caption_;
};

// A window of the menu's size with 24 controls of every kind.
QString runtimeOnlyDefinition() {
  // The header line names the window, then each "Name is Kind in Parent" block places one control
  // under a parent, with its properties indented below. Frame sits in the window and every other
  // control sits in Frame.
  QString text = QStringLiteral("window Plain\n  Width: 6975\n  Height: 6045\nFrame is Plain in Plain\n  Width: 6975\n  Height: 6015\n");
  // Four rows of six controls give the 24. Row i starts at top 480 + 1200 i, so the rows sit at
  // 480, 1680, 2880 and 4080.
  for (int i = 0; i < 4; ++i) {
    const int top = 480 + i * 1200;
    text += QStringLiteral("Button%1 is Plain in Frame\n  Left: 240\n  Top: %2\n  Width: 735\n  Height: 735\n  Caption: \"\"\n").arg(i).arg(top);
    text += QStringLiteral("Heading%1 is Label in Frame\n  Left: 360\n  Top: %2\n  Width: 2895\n  Height: 255\n  Caption: \" Tes\"\n  Font: font(\"MS Sans Serif\", 8.25, bold)\n  BackColor: 0x80000005\n").arg(i).arg(top);
    text += QStringLiteral("Text%1 is Label in Frame\n  Left: 1080\n  Top: %2\n  Width: 5655\n  Height: 735\n  Caption: \"Tes lengkap buta warna di software ini telah disesuaikan.\"\n").arg(i).arg(top);
    text += QStringLiteral("Box%1 is Shape in Frame\n  Left: 120\n  Top: %2\n  Width: 6735\n  Height: 975\n  BorderWidth: 2\n  BorderColor: 0x8000000B\n").arg(i).arg(top);
    text += QStringLiteral("Tick%1 is CheckBox in Frame\n  Left: 4000\n  Top: %2\n  Width: 1500\n  Height: 255\n  Caption: \"Kotak\"\n").arg(i).arg(top);
    // The option buttons are named Pick(0) to Pick(3), with the index in parentheses rather than
    // appended like the other names.
    text += QStringLiteral("Pick(%1) is OptionButton in Frame\n  Left: 5500\n  Top: %2\n  Width: 1200\n  Height: 255\n  Caption: \"Kapal\"\n").arg(i).arg(top);
  }
  return text;
}

void BM_LoadStandardControls(benchmark::State& state) {
  forms::Runtime runtime;
  // Only Plain is registered here; the definition's Label, Shape, CheckBox and OptionButton
  // controls are not added to controlKinds.
  runtime.controlKinds().add(QStringLiteral("Plain"), [] { return std::make_unique<PlainControl>(); });
  runtime.definitions().add(QStringLiteral("Plain"), runtimeOnlyDefinition());
  forms::Window& window = runtime.window(QStringLiteral("Plain"));
  for (auto _ : state) {
    window.load();
    window.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_LoadStandardControls)->Unit(benchmark::kMillisecond);

// The control names of all eight definitions, as the program's start reads them to
// check the names its windows subscribe to (about three subscriptions a window).
void BM_ControlNamesOfEveryDefinition(benchmark::State& state) {
  // All eight files are read before timing, and any one missing skips the whole benchmark.
  std::vector<std::pair<QString, QString>> texts;
  for (int i = 1; i <= 8; ++i) {
    const QString name = QStringLiteral("Form%1").arg(i);
    texts.emplace_back(name, definitionFile(name));
    if (texts.back().second.isEmpty()) {
      state.SkipWithError("no definition file");
      return;
    }
  }
  // Each pass only parses the eight texts for their control names; DoNotOptimize keeps the unused
  // results from being optimised away.
  for (auto _ : state)
    for (const auto& [name, text] : texts) benchmark::DoNotOptimize(forms::definedControlNames(text));
}
BENCHMARK(BM_ControlNamesOfEveryDefinition)->Unit(benchmark::kMicrosecond);

void BM_LoadMenu(benchmark::State& state) { loadWindow(state, "Form1"); }
void BM_LoadFullTest(benchmark::State& state) { loadWindow(state, "Form2"); }
void BM_LoadShapesTest(benchmark::State& state) { loadWindow(state, "Form4"); }
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadShapesTest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is constructed, since the platform is chosen then. Unlike
  // runWithTable, this overrides any platform already set.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Fonts are registered once, after the application exists and before any benchmark runs, so
  // every load sees the same faces.
  gdi::registerFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
