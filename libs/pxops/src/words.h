// The words that stand for enumerated values, each list in the order of its enumeration.
#pragma once

#include <array>
#include <string_view>

namespace pxops {

inline constexpr std::array<std::string_view, 3> plain_mask_words{"checker", "rows", "cols"};
inline constexpr std::array<std::string_view, 3> gradient_words{"linear", "radial", "square"};
inline constexpr std::array<std::string_view, 2> noise_words{"perlin", "simplex"};
inline constexpr std::array<std::string_view, 2> axis_words{"x", "y"};
// For one, two and three quarter turns.
inline constexpr std::array<std::string_view, 3> turn_words{"rot90", "rot180", "rot270"};

inline bool is_ramp_flag(std::string_view word) { return word == "stepped" || word == "smooth"; }

}  // namespace pxops
