#pragma once
// The test logic stands on nothing; the windows runtime is not for it.
#include "platform/forms/window/window.h"
