#pragma once
// A window stands on the forms sub-folders below it and its own.
#include "platform/forms/controls/control.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/forms/window/window_contents.h"
#include "platform/gdi/font.h"
