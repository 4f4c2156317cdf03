#pragma once
#include "platform/gdi/surface.h"
