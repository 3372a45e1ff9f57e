// The one bound on the pictures that the editor makes, checked before any is allocated.
#pragma once

#include <cstdint>

#include "host/basics.h"

namespace quorvane {

inline constexpr std::uint64_t max_picture_pixels = 268435456;

// Give the sides as 64-bit products: `check_picture_size(std::uint64_t{width} * zoom, ...)`.
inline Result<void> check_picture_size(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height <= max_picture_pixels / width) return {};
  return fail("the picture would be {}×{}: at most {} pixels", width, height, max_picture_pixels);
}

}  // namespace quorvane
