// The main of a benchmark program that draws: Qt's GUI application (off-screen unless
// another platform is asked for) with the program's fonts, then every benchmark.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/gdi/font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  gdi::registerFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
