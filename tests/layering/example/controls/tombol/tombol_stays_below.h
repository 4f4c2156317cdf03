#pragma once
// A control on the platform layers only.
#include "controls/tombol/tombol.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/gdi/dc.h"
