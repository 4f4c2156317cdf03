#pragma once
// The cursor resources compiled into the program, in the layout of a desktop cursor
// resource: the hot spot (x, y, 16 bits each, little-endian), then a bitmap whose
// header gives twice the cursor's height: the 32-bit colour rows (blue, green, red,
// alpha; bottom-up) followed by the 1-bit mask rows (1 = see-through; each row padded
// to 4 bytes).

#include <QImage>

#include <cstdint>
#include <optional>
#include <span>

#include "platform/resources/resource_table.h"

namespace resources {

inline constexpr int kTypeCursor = 1;
// The pointing hand that buttons show when asked for a hand pointer.
inline constexpr int kHandCursorId = 101;
inline constexpr int kCursorSize = 32;

struct CursorImage {
  QImage image;  // ARGB32, straight alpha
  int hotX = 0;
  int hotY = 0;
};

// Reads a cursor resource; nullopt when the bytes are not one (short, wrong header,
// not 32 bits per pixel, or fewer bytes than the header promises).
std::optional<CursorImage> decodeCursor(std::span<const std::uint8_t> bytes);

// The cursor `id` from the program's resource table, decoded.
std::optional<CursorImage> loadProgramCursor(int id);

// Adds the program's cursors to `table`.
void addProgramCursors(ResourceTable& table);

}  // namespace resources
