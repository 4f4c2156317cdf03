#pragma once
// What the program's own controls are written against knows no window, nor the face
// of the whole forms folder.
#include "platform/forms/definition/property_bag.h"
#include "platform/forms/window/window.h"
#include "platform/forms/forms.h"
