// The one way from a float to an integer, defined for every value on every platform.
#pragma once

#include <concepts>
#include <limits>

namespace optext {

// Rounds toward zero. A value beyond the integer's range gives the nearer limit, NaN gives 0.
template <std::integral Int, std::floating_point Float>
constexpr Int saturate(Float value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<Float>(Limits::min())) return Limits::min();
  if (value >= static_cast<Float>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

}  // namespace optext
