#pragma once
// Where an edge crosses a row is a quotient rounded up. Its numerator needs 128 bits
// only for coordinates far outside any surface; every control's figure fits 64
// bits, whose division is several times faster, so that case takes the short way.

#include <cstdint>

namespace gdi::detail {

template <typename Int>
std::int64_t ceilDivAs(Int n, Int d) {
  Int q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return std::int64_t(q);
}

// ceil(n / d) for d > 0; the quotient must fit 64 bits.
inline std::int64_t ceilDiv(__int128 n, __int128 d) {
  if (n >= INT64_MIN && n <= INT64_MAX && d <= INT64_MAX) return ceilDivAs<std::int64_t>(std::int64_t(n), std::int64_t(d));
  return ceilDivAs<__int128>(n, d);
}

}  // namespace gdi::detail
