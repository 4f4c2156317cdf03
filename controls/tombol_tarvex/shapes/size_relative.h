#pragma once
// Coordinates written as expressions in the button's width W and height H, so that an
// outline's coordinate table reads like its drawing: `{W / 2, H - 1.5}`,
// `{2 * W / 3 - 1, 1}`. An expression is a fraction of one dimension plus an offset;
// it is worked out in floating point for the actual size and only then rounded to the
// nearest pixel, halves to the even neighbour. So W / 2 - 1 is 12 for W = 25 (11.5),
// not 12 - 1, and H - 1.5 is H - 2 for even H but H - 1 for odd H.

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

#include "platform/gdi/geometry.h"
#include "platform/gdi/rounding.h"

namespace tombol_tarvex::size_relative {

enum class Dimension { None, Width, Height };

struct Coord {
  Dimension of = Dimension::None;
  int numerator = 0;    // the fraction numerator / denominator of the dimension
  int denominator = 1;
  double offset = 0.0;  // plain pixels, which may be a half

  constexpr Coord() = default;
  constexpr Coord(int pixels) : offset(pixels) {}  // NOLINT: a plain number is a coordinate
  constexpr Coord(Dimension d, int num, int den, double off)
      : of(d), numerator(num), denominator(den), offset(off) {}

  int at(int w, int h) const {
    const double whole = of == Dimension::Width ? w : of == Dimension::Height ? h : 0;
    return gdi::roundHalfEven(whole * numerator / denominator + offset);
  }
};

inline constexpr Coord W{Dimension::Width, 1, 1, 0.0};
inline constexpr Coord H{Dimension::Height, 1, 1, 0.0};

// Fractions apply to a bare dimension (2 * W / 3, never (W + 1) / 3).
constexpr Coord operator*(int k, Coord c) { return {c.of, c.numerator * k, c.denominator, c.offset}; }
constexpr Coord operator/(Coord c, int d) { return {c.of, c.numerator, c.denominator * d, c.offset}; }
constexpr Coord operator+(Coord c, double pixels) { return {c.of, c.numerator, c.denominator, c.offset + pixels}; }
constexpr Coord operator-(Coord c, double pixels) { return {c.of, c.numerator, c.denominator, c.offset - pixels}; }

struct CoordPoint {
  Coord x;
  Coord y;
  gdi::Point at(int w, int h) const { return {x.at(w, h), y.at(w, h)}; }
};

// A list of points: a polyline's points in drawing order, or a polygon's vertices.
// The outline tables are constant expressions, so a list longer than the room here
// fails to compile.
class Path {
 public:
  static constexpr std::size_t kMaxPoints = 8;

  constexpr Path() = default;
  constexpr Path(std::initializer_list<CoordPoint> points) {
    assert(points.size() <= kMaxPoints);
    for (const CoordPoint& p : points) points_[count_++] = p;
  }
  constexpr std::size_t size() const { return count_; }
  constexpr const CoordPoint* begin() const { return points_.data(); }
  constexpr const CoordPoint* end() const { return points_.data() + count_; }

 private:
  std::array<CoordPoint, kMaxPoints> points_{};
  std::size_t count_ = 0;
};

// A stroke's polylines, in drawing order.
class Paths {
 public:
  static constexpr std::size_t kMaxPaths = 3;

  constexpr Paths() = default;
  constexpr Paths(std::initializer_list<Path> paths) {
    assert(paths.size() <= kMaxPaths);
    for (const Path& p : paths) paths_[count_++] = p;
  }
  constexpr const Path* begin() const { return paths_.data(); }
  constexpr const Path* end() const { return paths_.data() + count_; }

 private:
  std::array<Path, kMaxPaths> paths_{};
  std::size_t count_ = 0;
};

}  // namespace tombol_tarvex::size_relative
