#pragma once
// Integer geometry of the drawing layer. Rect is GDI's: left and top inside,
// right and bottom outside (a Rect {0, 0, 10, 5} covers 10 x 5 pixels).

#include <cstdint>
#include <iosfwd>

namespace gdi {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;

  std::int64_t width() const { return std::int64_t(right) - left; }
  std::int64_t height() const { return std::int64_t(bottom) - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
};

// Written as "(x, y)", "cx x cy" and "(left, top)-(right, bottom)", for logs and test
// failure messages.
std::ostream& operator<<(std::ostream& out, const Point& p);
std::ostream& operator<<(std::ostream& out, const Size& s);
std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace gdi
