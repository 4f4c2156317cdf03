/*
 * Brings a loaded control into its requested states through its own handlers, then paints once.
 */
#include "tools/render-control/control_render.h"

#include <QString>

void showInStates(forms::UserControl& control, ToolSite& site, const ControlStates& states) {
  control.shown();
  if (states.disabled) control.setProperty(QStringLiteral("Enabled"), false);
  if (states.over) {
    // The pointer goes to the image centre; ToolSite reports it as the cursor position, so the
    // control's cursor queries agree with this move.
    site.pointer = {control.surface().image().width() / 2, control.surface().image().height() / 2};
    control.mouseMove(0, 0, float(site.pointer.x), float(site.pointer.y));
  }
  if (states.focus) control.gotFocus();
  if (states.down) control.mouseDown(forms::mouse::kLeft, 0, 1.0f, 1.0f);
  control.paintRequested();
}
