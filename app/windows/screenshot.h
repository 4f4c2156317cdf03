#pragma once
// Renders one window as it looks right after its load step into a picture file.

#include <QString>

namespace forms {
class Runtime;
}

namespace tintaro::windows {

// Loads and shows the window of that name, lets it paint, and writes what it shows to
// `outPath` (the format follows the file name, e.g. PNG). Returns an empty string on
// success, otherwise what went wrong.
QString takeScreenshot(forms::Runtime& runtime, const QString& windowName, const QString& outPath);

}  // namespace tintaro::windows
