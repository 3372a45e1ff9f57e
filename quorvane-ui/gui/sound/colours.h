// The colours that the sound view's parts share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/widgets/theme.h"

namespace quorvane {

// That of the lane and the strip at this position of the mix. Neighbours differ widely in hue.
ui::Colour strip_colour(std::size_t position);

// A tint given by the light that it adds and the share of the background that it hides.
constexpr ui::Colour premultiplied(int red, int green, int blue, int alpha) {
  const auto straight = [&](int light) { return static_cast<std::uint8_t>(light * 255 / alpha); };
  return {straight(red), straight(green), straight(blue), static_cast<std::uint8_t>(alpha)};
}

inline constexpr ui::Colour hint_colour = ui::rgb(0x828282);
inline constexpr ui::Colour heading_colour = ui::rgb(0x8c8c8c);
inline constexpr ui::Colour absent_colour = ui::rgb(0x5a5a5a);  // What is not heard, or not there.

}  // namespace quorvane
