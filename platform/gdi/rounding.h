#pragma once
// The one rounding rule for every derived pixel coordinate: to the nearest integer,
// halves to the even neighbour (12.5 -> 12, 13.5 -> 14, -0.5 -> 0).

#include <cmath>
#include <cstdint>

namespace gdi {

inline std::int32_t roundHalfEven(double v) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; std::fesetround is never called in this program.
  double r = std::nearbyint(v);
  if (!(r >= -2147483648.0)) return INT32_MIN;  // also catches NaN
  if (r > 2147483647.0) return INT32_MAX;
  return std::int32_t(r);
}

inline std::int32_t roundHalfEven(float v) { return roundHalfEven(double(v)); }

}  // namespace gdi
