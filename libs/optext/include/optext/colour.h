// Colours as the languages write them.
#pragma once

#include <optext/result.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace optext {

// Red, green, blue and straight alpha.
using Colour = std::array<std::uint8_t, 4>;

// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA. Without an alpha the colour is opaque.
Result<Colour> parse_colour(std::string_view word);

// "#rrggbb", or "#rrggbbaa" when the colour is not opaque.
std::string colour_text(Colour colour);

}  // namespace optext
