// Replays fuzz inputs without the fuzzing engine: every file named on the command
// line, or found (recursively) in a folder named there, goes once through the
// target's entry function. The regular build runs each target's committed corpus
// this way, so an input that once crashed keeps being checked with any compiler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void runOne(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = readAll(path);
  std::cerr << "replaying " << path.string() << " (" << bytes.size() << " bytes)\n";
  // An empty vector's data() may be null; the engine never passes null.
  static const std::uint8_t kNothing = 0;
  LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
    return 2;
  }
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path start(argv[i]);
    if (std::filesystem::is_directory(start)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(start))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) runOne(f), ++replayed;
    } else if (std::filesystem::is_regular_file(start)) {
      runOne(start), ++replayed;
    } else {
      std::cerr << argv[i] << ": no such file or folder\n";
      return 2;
    }
  }
  if (replayed == 0) {
    std::cerr << "no inputs found\n";
    return 2;
  }
  std::cerr << replayed << " inputs replayed\n";
  return 0;
}
