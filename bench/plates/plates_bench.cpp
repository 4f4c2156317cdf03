// How much the pictures cost: drawing them all at build time, and decoding a
// plate on its first request at run time.

#include "plates/store/embedded_pictures.h"
#include "plates/store/jpeg_decoder.h"
#include "plates/store/plate_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// The build step: one run of the generator writing every picture, mask, the
// index and the contact sheet.
void BM_GenerateAllPictures(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("plategen-bench-" + std::to_string(::getpid()));
  const std::string command = std::string("\"") + PLATEGEN_PATH + "\" \"" + dir.string() + "\"";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("plategen failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GenerateAllPictures)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What a first request for a plate does: find its bytes and decode them.
void BM_ColdPlateDecode(benchmark::State& state) {
  int plate = 0;
  for (auto _ : state) {
    char name[32];
    std::snprintf(name, sizeof name, "plate%02d.jpg", plate % 38 + 1);
    const tintaro::EmbeddedFile& file = tintaro::embeddedFile(name);
    QImage image = tintaro::decodeJpeg(file.data, file.size);
    benchmark::DoNotOptimize(image.constBits());
    ++plate;
  }
}
BENCHMARK(BM_ColdPlateDecode)->Unit(benchmark::kMillisecond);

// The very first request of the process, through the store itself: it creates
// the catalogue and decodes the plate. It can only be cold once.
void BM_FirstPlateRequest(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tintaro::PlateStore::instance().plate(0).constBits());
}
BENCHMARK(BM_FirstPlateRequest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
