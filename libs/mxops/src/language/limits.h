// The bounds that the parser and the .mxob reader both put on the values of an op.
#pragma once

#include <mxops/op.h>

#include <algorithm>
#include <cmath>

namespace mxops {

// False for NaN and the infinities too.
inline bool within_limits(float number) { return std::fabs(number) <= max_number; }

inline float clamp_fraction(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float clamp_smooth_angle(float value) { return std::clamp(value, 0.0f, max_smooth_angle); }
inline float clamp_falloff(float value) { return std::clamp(value, min_falloff, max_falloff); }

}  // namespace mxops
