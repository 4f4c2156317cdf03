#pragma once
// A header beside this one, named without its folder: the name hides where it lies.
#include "reaches_platform.h"
