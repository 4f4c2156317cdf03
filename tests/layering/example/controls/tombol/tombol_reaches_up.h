#pragma once
// A control that reaches into the program above it and into a sibling control.
#include "platform/gdi/surface.h"
#include "app/windows/form1.h"
#include "controls/xpframe/xp_frame.h"
#include "local_header.h"
#include <QImage>
