// gdi-replay SCRIPT OUT.ppm: draws a drawing script with the project's drawing layer
// and writes the picture as a binary PPM, for comparison with the reference renderer.
#include <iostream>
#include <string_view>

#include "tools/ppm/ppm_file.h"
#include "tools/gdi-replay/script_replayer.h"

namespace {

constexpr const char* kUsage =
    "usage: gdi-replay SCRIPT OUT.ppm\n"
    "Draws SCRIPT (one drawing call a line, see tools/gdi-replay/script_replayer.h)\n"
    "with the project's drawing layer and writes the picture to OUT.ppm (binary P6).\n"
    "A script that cannot be drawn exits with status 2 and names the line and reason.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const gdiscript::ReplayResult result = gdiscript::replayScriptFile(argv[1]);
  if (!result.ok()) {
    std::cerr << argv[1] << ':' << result.errorLine << ": " << result.error << '\n';
    return 2;
  }
  if (!ppm::writePpm(*result.surface, argv[2])) {
    std::cerr << "cannot write " << argv[2] << '\n';
    return 2;
  }
  return 0;
}
