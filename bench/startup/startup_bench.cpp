// Start-up and memory of the program beside an empty Qt Widgets window of the main
// menu's size, both started the same way as separate processes on the platform
// QT_QPA_PLATFORM names (run.sh beside this file runs it off-screen and on an X
// server). Each run measures the wall time from starting the process to its first
// painted frame, and the process's peak resident memory; a third benchmark times the
// click on the full-test button to the first painted frame of the first plate.
// After Google Benchmark's report a table sets the medians against the goals.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double firstFrameMs = 0;
  double firstPlateMs = 0;  // only when the probe clicks the full-test button
  double peakRssMiB = 0;
  double cpuMs = 0;  // user and system time of the whole process
};

// Starts `program` with the probe mode `probe` ("" for none), reads its standard
// output until it ends, and measures. False when it fails or takes over 30 s.
bool runOnce(const char* program, const char* probe, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TINTARO_STARTUP_PROBE=", 22) != 0) env.emplace_back(*e);
  env.push_back(std::string("TINTARO_STARTUP_PROBE=") + probe);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }

  std::string text;
  bool frameSeen = false;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
    if (!frameSeen && text.find("first-frame\n") != std::string::npos) {
      frameSeen = true;
      sample.firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  sample.peakRssMiB = double(usage.ru_maxrss) / 1024.0;  // kibibytes on Linux
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  sample.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  if (const auto at = text.find("first-plate "); at != std::string::npos)
    sample.firstPlateMs = std::stod(text.substr(at + 12)) / 1000.0;
  return frameSeen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::map<std::string, std::vector<Sample>>& samples() {
  static std::map<std::string, std::vector<Sample>> all;
  return all;
}

void measure(benchmark::State& state, const char* name, const char* program, const char* probe, bool plateTime) {
  for (auto _ : state) {
    Sample s;
    if (!runOnce(program, probe, s)) {
      state.SkipWithError("the program did not show its first frame");
      return;
    }
    state.SetIterationTime((plateTime ? s.firstPlateMs : s.firstFrameMs) / 1000.0);
    state.counters["peak_rss_MiB"] = s.peakRssMiB;
    state.counters["cpu_ms"] = s.cpuMs;
    samples()[name].push_back(s);
  }
}

constexpr int kRuns = 10;

void BM_EmptyWindowFirstFrame(benchmark::State& state) {
  measure(state, "empty", TINTARO_EMPTY_WINDOW, "", false);
}
void BM_MainMenuFirstFrame(benchmark::State& state) { measure(state, "menu", TINTARO_PROGRAM, "menu", false); }
void BM_ClickToFirstPlate(benchmark::State& state) { measure(state, "plate", TINTARO_PROGRAM, "plate", true); }

// Alternating the two start-up benchmarks run by run would be fairer to a machine
// whose load drifts; repetitions of one after the other are close enough when it
// is quiet, and the table below uses medians.
BENCHMARK(BM_EmptyWindowFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainMenuFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToFirstPlate)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double medianOf(const std::string& name, double Sample::*field) {
  std::vector<double> values;
  for (const Sample& s : samples()[name]) values.push_back(s.*field);
  return median(values);
}

void printTable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const double emptyFrame = medianOf("empty", &Sample::firstFrameMs);
  const double menuFrame = medianOf("menu", &Sample::firstFrameMs);
  const double emptyCpu = medianOf("empty", &Sample::cpuMs);
  const double menuCpu = medianOf("menu", &Sample::cpuMs);
  const double emptyRss = medianOf("empty", &Sample::peakRssMiB);
  const double menuRss = medianOf("menu", &Sample::peakRssMiB);
  const double plate = medianOf("plate", &Sample::firstPlateMs);
  const double plateCpu = medianOf("plate", &Sample::cpuMs);
  const double plateRss = medianOf("plate", &Sample::peakRssMiB);
  std::printf("\nStart-up on platform %s (medians of %d runs)\n", platform ? platform : "(default)", kRuns);
  std::printf("| process | start to first frame | CPU time | peak memory |\n|---|---:|---:|---:|\n");
  std::printf("| empty 465 x 403 window | %.1f ms | %.1f ms | %.1f MiB |\n", emptyFrame, emptyCpu, emptyRss);
  std::printf("| tintaro, main menu | %.1f ms | %.1f ms | %.1f MiB |\n", menuFrame, menuCpu, menuRss);
  std::printf("| tintaro, click to first plate | %.1f ms | %.1f ms | %.1f MiB |\n", plate, plateCpu - menuCpu, plateRss);
  const double ratio = emptyFrame > 0 ? menuFrame / emptyFrame : 0;
  const double cpuRatio = emptyCpu > 0 ? menuCpu / emptyCpu : 0;
  std::printf("\nstart-up: %.2f x the empty window in wall time, %.2f x in CPU time (goal at most 1.30) %s\n", ratio,
              cpuRatio, ratio <= 1.3 ? "met" : "MISSED");
  std::printf("memory: +%.1f MiB over the empty window (goal at most 20 MB = 19.1 MiB) %s\n", menuRss - emptyRss,
              (menuRss - emptyRss) * 1.048576 <= 20.0 ? "met" : "MISSED");
  std::printf("click to first plate: %.1f ms (goal at most 50 ms) %s\n", plate, plate <= 50.0 ? "met" : "MISSED");
  std::printf("(the plate row's CPU time is the whole run's less the menu's median)\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable();
  return 0;
}
