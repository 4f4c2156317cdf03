// Start-up and memory of the program beside the same main menu built from stock Qt
// widgets (the anchor) and an empty Qt Widgets window of the menu's size, all started
// the same way as separate processes on the platform QT_QPA_PLATFORM names (run_startup_bench.sh
// beside this file runs it off-screen and on an X server). Each run measures the wall
// time from starting the process to its first painted frame, the process's CPU time
// and its peak resident memory; another kind of run times the click on the full-test
// button to the first painted frame of the first plate. The empty window with one
// line of text shows what any window with words on it pays for the desktop's fonts.
//
// The runs go in rounds, one of each process per round, so that a machine whose load
// drifts weighs on every process alike; after Google Benchmark's report a table sets
// the medians against the goals. On a busy machine trust the CPU times more than the
// wall times.
//
//   startup_bench [--rounds=N] [--compare=PROGRAM] [Google Benchmark options]
//
// --compare adds another build of the program (an older one, say) to every round, its
// main menu measured like this build's, so that the two are set side by side under
// the same load.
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

// One kind of process the benchmark starts.
struct Process {
  const char* name;
  const char* program;
  const char* argument;  // nullptr for none
  const char* probe;     // TINTARO_STARTUP_PROBE's value, "" for none
  bool plateTime;        // the run's time is the click to the first plate
};

std::vector<Process> processes(const char* compared) {
  std::vector<Process> all = {
      {"stock", TINTARO_STOCK_MENU, nullptr, "", false},
      {"empty", TINTARO_EMPTY_WINDOW, nullptr, "", false},
      {"text", TINTARO_EMPTY_WINDOW, "--text", "", false},
      {"menu", TINTARO_PROGRAM, nullptr, "menu", false},
      {"plate", TINTARO_PROGRAM, nullptr, "plate", true},
  };
  if (compared) all.push_back({"compared", compared, nullptr, "menu", false});
  return all;
}

// Starts the process, reads its standard output until it ends, and measures. False
// when it fails or takes over 30 s.
bool runOnce(const Process& process, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TINTARO_STARTUP_PROBE=", 22) != 0) env.emplace_back(*e);
  env.push_back(std::string("TINTARO_STARTUP_PROBE=") + process.probe);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  char* argv[] = {const_cast<char*>(process.program), const_cast<char*>(process.argument), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, process.program, &actions, nullptr, argv, envp.data());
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

void measure(benchmark::State& state, const Process& process) {
  for (auto _ : state) {
    Sample s;
    if (!runOnce(process, s)) {
      state.SkipWithError("the program did not show its first frame");
      return;
    }
    state.SetIterationTime((process.plateTime ? s.firstPlateMs : s.firstFrameMs) / 1000.0);
    state.counters["peak_rss_MiB"] = s.peakRssMiB;
    state.counters["cpu_ms"] = s.cpuMs;
    samples()[process.name].push_back(s);
  }
}

void registerRounds(int rounds, const std::vector<Process>& all) {
  for (int round = 1; round <= rounds; ++round)
    for (const Process& process : all)
      benchmark::RegisterBenchmark((std::string(process.name) + "/round:" + std::to_string(round)).c_str(), measure,
                                   process)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
}

struct Options {
  int rounds = 10;
  const char* compared = nullptr;
};

// Takes this program's own options out of the arguments, leaving Google Benchmark's.
Options takeOptions(int& argc, char** argv) {
  Options options;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) options.rounds = std::max(1, std::atoi(argv[i] + 9));
    else if (std::strncmp(argv[i], "--compare=", 10) == 0) options.compared = argv[i] + 10;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  return options;
}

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

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

void printTable(const Options& options) {
  const int rounds = options.rounds;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  auto frame = [](const char* name) { return medianOf(name, &Sample::firstFrameMs); };
  auto cpu = [](const char* name) { return medianOf(name, &Sample::cpuMs); };
  auto rss = [](const char* name) { return medianOf(name, &Sample::peakRssMiB); };
  const double plate = medianOf("plate", &Sample::firstPlateMs);

  std::printf("\nStart-up on platform %s (medians of %d interleaved rounds)\n", platform ? platform : "(default)",
              rounds);
  std::printf("| process | start to first frame | CPU time | peak memory |\n|---|---:|---:|---:|\n");
  std::printf("| the main menu from stock widgets | %.1f ms | %.1f ms | %.1f MiB |\n", frame("stock"), cpu("stock"),
              rss("stock"));
  std::printf("| empty 465 x 403 window | %.1f ms | %.1f ms | %.1f MiB |\n", frame("empty"), cpu("empty"),
              rss("empty"));
  std::printf("| the same with one line of text | %.1f ms | %.1f ms | %.1f MiB |\n", frame("text"), cpu("text"),
              rss("text"));
  std::printf("| tintaro, main menu | %.1f ms | %.1f ms | %.1f MiB |\n", frame("menu"), cpu("menu"), rss("menu"));
  std::printf("| tintaro, click to first plate | %.1f ms | %.1f ms | %.1f MiB |\n", plate, cpu("plate") - cpu("menu"),
              rss("plate"));
  if (options.compared)
    std::printf("| %s, main menu | %.1f ms | %.1f ms | %.1f MiB |\n", options.compared, frame("compared"),
                cpu("compared"), rss("compared"));
  std::printf("(the plate row's CPU time is its runs' median less the menu's)\n");

  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
  const double wallRatio = ratio(frame("menu"), frame("stock"));
  const double cpuRatio = ratio(cpu("menu"), cpu("stock"));
  std::printf("\nstart-up: %.2f x the stock-widget menu in wall time (goal at most 1.00) %s; %.2f x in CPU time %s\n",
              wallRatio, verdict(wallRatio <= 1.0), cpuRatio, verdict(cpuRatio <= 1.0));
  const double extraMiB = rss("menu") - rss("stock");
  std::printf("memory: %+.1f MiB against the stock-widget menu (goal no more) %s\n", extraMiB,
              verdict(extraMiB <= 0.0));
  std::printf("beside the empty window: %.2f x in wall time, %.2f x in CPU time, %+.1f MiB; beside the window "
              "with one line of text: %.2f x, %.2f x\n",
              ratio(frame("menu"), frame("empty")), ratio(cpu("menu"), cpu("empty")), rss("menu") - rss("empty"),
              ratio(frame("menu"), frame("text")), ratio(cpu("menu"), cpu("text")));
  std::printf("click to first plate: %.1f ms (goal at most 50 ms) %s\n", plate, verdict(plate <= 50.0));
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = takeOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerRounds(options.rounds, processes(options.compared));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable(options);
  return 0;
}
