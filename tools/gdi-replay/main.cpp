// gdi-replay SCRIPT OUT.ppm: draws a drawing script with the project's drawing layer
// and writes the picture as a binary PPM, for comparison with the reference renderer.
#include <iostream>

#include "tools/gdi-replay/ppm.h"
#include "tools/gdi-replay/script_replayer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gdi-replay SCRIPT OUT.ppm\n"
                 "Draws SCRIPT (one drawing call a line) and writes the picture to OUT.ppm.\n";
    return 2;
  }
  const gdiscript::ReplayResult result = gdiscript::replayScriptFile(argv[1]);
  if (!result.ok()) {
    std::cerr << argv[1] << ':' << result.errorLine << ": " << result.error << '\n';
    return 2;
  }
  if (!gdiscript::writePpm(*result.surface, argv[2])) {
    std::cerr << "cannot write " << argv[2] << '\n';
    return 2;
  }
  return 0;
}
