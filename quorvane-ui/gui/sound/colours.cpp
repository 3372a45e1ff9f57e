#include "gui/sound/colours.h"

#include <algorithm>
#include <cmath>

#include "gui/widgets/values.h"

namespace quorvane {

ui::Colour strip_colour(std::size_t position) {
  constexpr float first_hue = 0.58f;
  constexpr float golden_turn = 0.618034f;
  constexpr float saturation = 0.55f;
  constexpr float value = 0.9f;

  const float hue = first_hue + golden_turn * static_cast<float>(position);
  // A channel is full within a sixth of a turn of its own hue, and fades over the next sixth.
  const auto channel = [&](float own_hue) {
    const float sixths_away = 6 * std::abs(std::remainder(hue - own_hue, 1.0f));
    return value * (1 - saturation * std::clamp(sixths_away - 1, 0.0f, 1.0f));
  };
  return ui::from_linear({channel(0), channel(1.0f / 3), channel(2.0f / 3)});
}

}  // namespace quorvane
