#pragma once
// Everything window code needs from the forms runtime.

#include "platform/forms/controls/check_box.h"
#include "platform/forms/controls/control.h"
#include "platform/forms/definition/definition.h"
#include "platform/forms/controls/image_control.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/controls/line_control.h"
#include "platform/forms/controls/option_button.h"
#include "platform/forms/controls/picture_box.h"
#include "platform/forms/definition/property_bag.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/controls/shape_control.h"
#include "platform/forms/controls/text_box.h"
#include "platform/forms/controls/timer_control.h"
#include "platform/forms/usercontrol/user_control.h"
#include "platform/forms/hosting/user_control_host.h"
#include "platform/forms/window/window.h"
