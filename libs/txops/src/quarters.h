// The words for the quarters of an ellipse.
#pragma once

#include <txops/stroke.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace txops {

struct QuarterName {
  std::string_view name;
  uint8_t bit;
};

inline constexpr std::array<QuarterName, 4> quarter_names{{
    {"tl", quarter::top_left},
    {"tr", quarter::top_right},
    {"bl", quarter::bottom_left},
    {"br", quarter::bottom_right},
}};

}  // namespace txops
