#pragma once
// The bitmap resources compiled into the program.

#include <cstdint>

#include "platform/resources/resource_table.h"

namespace resources {

// A 21 x 21 header icon with real alpha (a green disc with a soft edge and a
// half-transparent highlight), 32 bits per pixel: blue, green, red, alpha, straight
// (not premultiplied). Stored bottom-up under the number 101 and top-down under the
// text name "FRAMEICON"; both show the same picture.
inline constexpr int kFrameIconId = 101;
inline constexpr const char* kFrameIconName = "FRAMEICON";
inline constexpr int kFrameIconSize = 21;

// The icon's pixel at (x, y), counted from the top-left corner, as 0xAARRGGBB.
std::uint32_t frameIconPixel(int x, int y);

// Adds the program's bitmaps to `table`.
void addProgramBitmaps(ResourceTable& table);

}  // namespace resources
