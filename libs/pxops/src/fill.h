// Where a cell lies along a ramp, for gradients and noise. A position is 16.16 fixed point, from 0
// (the first colour) to `one` (the last). Every rounding here decides pixels of stored pictures.
#pragma once

#include <pxops/op.h>

#include <cstdint>
#include <span>

namespace pxops::fill {

inline constexpr int32_t one = 1 << 16;

// Each gives the positions of the cells from `start` rightwards. `start` lies on a surface.
void gradient(const Gradient& gradient, Point start, std::span<int32_t> positions);
void noise(const Noise& noise, Point start, std::span<int32_t> positions);

}  // namespace pxops::fill
