#pragma once
// The device-independent bitmap header in words, for case names and failure messages
// (points, sizes and rectangles print through their own stream operators).

#include <ostream>

#include "platform/gdi/dib.h"

namespace gdi {

inline void PrintTo(const DibInfo& d, std::ostream* os) { *os << d.width << "x" << d.height << "x" << d.bitCount; }

}  // namespace gdi
