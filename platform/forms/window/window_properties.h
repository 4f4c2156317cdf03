#pragma once
// The window's own properties (Caption, Width, Height, BorderStyle, ShowInTaskbar,
// Icon, Font, BackColor): their values while the window is loaded, the table through
// which a definition sets them, and the writing of a loaded window back into a
// definition.

#include <QString>

#include <memory>
#include <vector>

#include "platform/forms/definition/definition.h"
#include "platform/forms/definition/property_table.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

namespace forms {

class Control;
class PictureStore;

struct WindowProperties {
  QString caption;      // the taskbar text
  int width = 0;        // twips
  int height = 0;
  bool borderless = true;
  bool showInTaskbar = false;
  QString iconKey;      // the picture the icon came from; empty for none or one set by code
  gdi::Font font;       // the ambient font of the window's user controls
  gdi::OleColor backColor = 0x8000000F;  // the desktop's button face

  // Name, type, default, getter and setter of each property, in writing order.
  static const PropertyTable<WindowProperties>& table();
};

// The window and its controls as they are now, as a definition: the window's
// properties and each control's, leaving out values equal to their defaults.
// Drawing-layer pictures are written by the key they came from.
WindowDefinition describeWindow(const QString& windowName, const WindowProperties& properties,
                                const std::vector<std::unique_ptr<Control>>& controls, const PictureStore& pictures);

}  // namespace forms
