#pragma once
// Everything window code needs from the forms runtime.

#include "platform/forms/check_box.h"
#include "platform/forms/control.h"
#include "platform/forms/definition.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/runtime.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"
#include "platform/forms/user_control.h"
#include "platform/forms/user_control_host.h"
#include "platform/forms/window.h"
