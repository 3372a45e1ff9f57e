// The random numbers behind the benchmarks' inputs, simple enough to repeat in any language.
#pragma once

#include <cstdint>

namespace bench {

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : state_(seed) {}

  int below(std::uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % bound);
  }

 private:
  std::uint32_t state_;
};

}  // namespace bench
