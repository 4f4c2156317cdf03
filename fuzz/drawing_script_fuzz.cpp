// The raster layer driven by arbitrary drawing scripts (the replay tool's format):
// every figure, fill, region and gradient with any coordinates, pen widths and
// canvas sizes. A script is drawn or rejected with a line and a reason.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tools/gdi-replay/script_replayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  // Canvases stay small so that each run is quick; the figures on them still take
  // any coordinates and pen widths, far outside the canvas included.
  gdiscript::ReplayLimits limits;
  limits.maxCanvasPixels = 1 << 16;
  const gdiscript::ReplayResult result = gdiscript::replayScript(script, limits);
  FUZZ_CHECK(result.ok() != !result.error.empty());
  return 0;
}
