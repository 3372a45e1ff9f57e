// The steps through which the canvas zooms.
#pragma once

#include <algorithm>
#include <array>

namespace quorvane {

inline constexpr std::array<float, 14> zoom_steps = {1,  2,  3,  4,  5,  6,  8,
                                                     10, 12, 16, 20, 24, 32, 48};

// The nearest step above, or below; the zoom itself where there is none.
inline float zoomed_in(float zoom) {
  const auto step = std::ranges::upper_bound(zoom_steps, zoom);
  return step == zoom_steps.end() ? zoom : *step;
}

inline float zoomed_out(float zoom) {
  const auto step = std::ranges::lower_bound(zoom_steps, zoom);
  return step == zoom_steps.begin() ? zoom : *(step - 1);
}

}  // namespace quorvane
