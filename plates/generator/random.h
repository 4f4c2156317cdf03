#pragma once

#include <cstdint>

namespace tintaro::plategen {

// A small seeded generator (SplitMix64). Written out here rather than taken
// from <random> so that a picture's dots come out the same with every
// standard library: the distributions there may differ between versions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double uniform(double low, double high) { return low + (high - low) * unit(); }
  // Uniform in [-amplitude, amplitude).
  double symmetric(double amplitude) { return uniform(-amplitude, amplitude); }

 private:
  std::uint64_t state_;
};

}  // namespace tintaro::plategen
