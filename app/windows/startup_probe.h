#pragma once
// A probe for the start-up benchmark (bench/startup). When the environment variable
// TINTARO_STARTUP_PROBE is set, the program writes "first-frame" to its standard
// output as soon as the main menu's first frame has been painted; with the value
// "plate" it then clicks the full-test button itself and writes "first-plate <us>",
// the microseconds from that click to the first painted frame of the first plate.
// Either way it ends right after. Without the variable nothing is installed.

namespace forms {
class Runtime;
}

namespace tintaro::windows {

// Installs the probe if the environment asks for it. Call before the menu is shown.
void installStartupProbe(forms::Runtime& runtime);

}  // namespace tintaro::windows
