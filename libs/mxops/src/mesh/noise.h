// Noise from integer hashes, the same on every machine.
#pragma once

#include <mxops/maths.h>

#include <array>
#include <cstdint>

namespace mxops {

// Smooth, about -1 to 1, and 0 wherever all three coordinates are whole.
float gradient_noise(const Float3& point, std::uint32_t seed);

// Roughly gaussian, with mean 0 and deviation 1.
float jitter_value(const std::array<std::uint32_t, 3>& key, std::uint32_t seed, std::uint32_t axis);

}  // namespace mxops
