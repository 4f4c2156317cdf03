#pragma once
// Screen readers see a hosted user control through this interface: its role, its
// name (the caption) and its state come from the control itself, so a skinned button
// is read as "Keluar, button" like any other button on the desktop.

namespace forms {

// Installs the interface factory with Qt's accessibility layer; once per process,
// repeated calls do nothing.
void installUserControlAccessibility();

}  // namespace forms
