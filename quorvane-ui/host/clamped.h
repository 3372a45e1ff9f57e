// Numbers that the user gave, held to the range of the setting that they go into.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvane {

// Clamped first, then without its fraction: 2.9 gives 2.
inline std::uint32_t clamped_whole(double value, std::uint32_t least, std::uint32_t most) {
  return static_cast<std::uint32_t>(std::clamp<double>(value, least, most));
}

// The nearest float within the range, which by default is every finite one.
inline float clamped_float(double value, float least = std::numeric_limits<float>::lowest(),
                           float most = std::numeric_limits<float>::max()) {
  return static_cast<float>(std::clamp<double>(value, least, most));
}

}  // namespace quorvane
