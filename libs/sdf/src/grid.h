// Small pieces of grid arithmetic that the generator, the transforms and the preview share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace sdf {

// `value` held to 0..1; NaN gives 0.
template <class Real>
constexpr Real unit_clamp(Real value) {
  return value > 0 ? std::min<Real>(value, 1) : 0;
}

// The index nearest to `index` among `count` cells.
inline std::size_t clamp_index(std::int64_t index, std::size_t count) {
  return std::min(static_cast<std::size_t>(std::max<std::int64_t>(index, 0)), count - 1);
}

// The two cells of one axis that a position lies between, and how far it is towards the second.
template <class Real>
struct Blend {
  std::size_t first = 0;
  std::size_t second = 0;
  Real fraction = 0;

  Real mix(Real at_first, Real at_second) const {
    return at_second * fraction + at_first * (1 - fraction);
  }
  // The bilinear sample of a grid `width` cells wide, this being the row and `x` the column.
  Real sample(const float* grid, std::size_t width, const Blend& x) const {
    const float* upper = grid + first * width;
    const float* lower = grid + second * width;
    return mix(x.mix(upper[x.first], upper[x.second]), x.mix(lower[x.first], lower[x.second]));
  }
};

// `position` counts from the first cell's centre; beyond the `count` cells the border repeats.
template <class Real, class Position>
Blend<Real> blend_at(Position position, std::size_t count) {
  const Position whole = std::floor(position);
  const auto index = static_cast<std::int64_t>(whole);
  return {clamp_index(index, count), clamp_index(index + 1, count),
          static_cast<Real>(position - whole)};
}

// Whether `test` holds for the index of any of the up to four pixels beside (x, y).
template <class Test>
bool any_neighbour(std::size_t x, std::size_t y, std::size_t width, std::size_t height, Test test) {
  const std::size_t i = y * width + x;
  return (x > 0 && test(i - 1)) || (x + 1 < width && test(i + 1)) || (y > 0 && test(i - width)) ||
         (y + 1 < height && test(i + width));
}

// `distance` as an edge pixel's own: at most one pixel, and 0 unless it agrees with the side.
inline float own_distance(float distance, bool inside) {
  const bool agrees = inside ? distance >= 0 : distance <= 0;
  return agrees && std::isfinite(distance) ? std::clamp(distance, -1.0f, 1.0f) : 0.0f;
}

}  // namespace sdf
