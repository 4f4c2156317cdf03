#pragma once
// The last steps of render-control: a control whose properties are set is shown,
// brought into the asked interaction states and repainted once.

#include "platform/forms/usercontrol/user_control.h"
#include "tools/render-control/tool_site.h"

struct ControlStates {
  bool down = false;      // left mouse button held on it
  bool over = false;      // pointer over it
  bool focus = false;     // keyboard focus
  bool disabled = false;  // Enabled = False
};

// Shows `control` (whose site is `site`), as a window shows its controls once they
// are loaded, then brings it into `states` through its own input handlers in the
// order a user would produce them (pointer over it, focus, button down) and paints it.
void showInStates(forms::UserControl& control, ToolSite& site, const ControlStates& states);
