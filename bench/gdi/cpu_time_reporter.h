#pragma once
// A console reporter that also keeps every run's processor time per iteration (ns),
// for the ratio tables the drawing benchmarks print at the end: the processor time,
// not the wall time, since the machine may be shared. And the main those benchmark
// programs share.

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/font.h"

class CpuTimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime() * toNanoseconds(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;

 private:
  static double toNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }
};

// Runs every registered benchmark in a GUI application (off-screen unless another
// platform is asked for) with the program's fonts, then hands the processor times
// to `printTable`.
template <typename PrintTable>
int runWithTable(int argc, char** argv, PrintTable printTable) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  gdi::registerFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CpuTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printTable(reporter.nanoseconds);
  benchmark::Shutdown();
  return 0;
}
