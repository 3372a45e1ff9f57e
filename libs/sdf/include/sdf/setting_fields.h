// The settings as a table of names and ranges, which drives every form that they are stored in.
#pragma once

#include <sdf/settings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

namespace sdf {

template <class Enum>
struct ChoiceField {
  std::string_view name;
  Enum SdfSettings::*value;
  std::span<const std::string_view> words;  // by enumerator

  std::string_view word(Enum choice) const { return words[static_cast<std::size_t>(choice)]; }
};

struct FlagField {
  std::string_view name;
  bool SdfSettings::*value;
};

// A finite number from 0 to `most`.
struct RealField {
  std::string_view name;
  double SdfSettings::*value;
  double most;
  bool zero_allowed;
};

template <class Int>
struct WholeField {
  std::string_view name;
  Int SdfSettings::*value;
  std::uint32_t least;
  std::uint32_t most;
};

inline constexpr std::array<std::string_view, 3> output_words{"grey8", "grey16", "plane"};
inline constexpr std::array<std::string_view, 5> channel_words{"alpha", "red", "green", "blue",
                                                               "luma"};
inline constexpr std::array<std::string_view, 2> mask_words{"hard", "smooth"};
inline constexpr std::array<std::string_view, 2> method_words{"exact", "antialiased"};
inline constexpr std::array<std::string_view, 3> downscale_words{"centre", "box", "tent"};

// The order is that of the text, and of the presence bits in binary files.
inline constexpr std::tuple setting_fields{
    ChoiceField<Output>{"output", &SdfSettings::output, output_words},
    ChoiceField<Channel>{"channel", &SdfSettings::channel, channel_words},
    ChoiceField<Mask>{"mask", &SdfSettings::mask, mask_words},
    RealField{"threshold", &SdfSettings::threshold, 1, false},
    FlagField{"invert", &SdfSettings::invert},
    WholeField<std::uint32_t>{"upscale", &SdfSettings::upscale, 1, max_upscale},
    ChoiceField<Method>{"method", &SdfSettings::method, method_words},
    ChoiceField<Downscale>{"downscale", &SdfSettings::downscale, downscale_words},
    RealField{"inside", &SdfSettings::inside, max_spread, false},
    RealField{"outside", &SdfSettings::outside, max_spread, false},
    RealField{"edge", &SdfSettings::edge, 1, true},
    WholeField<std::uint32_t>{"padding", &SdfSettings::padding, 0, max_extent},
    WholeField<std::uint32_t>{"width", &SdfSettings::width, 0, max_extent},
    WholeField<std::uint32_t>{"height", &SdfSettings::height, 0, max_extent},
    WholeField<std::uint32_t>{"levels", &SdfSettings::levels, 0, max_levels},
    WholeField<std::uint8_t>{"planeBits", &SdfSettings::planeBits, 1, max_plane_bits},
};

// Calls `visit` with each of the sixteen fields in order.
template <class Visitor>
constexpr void for_each_setting(Visitor&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, setting_fields);
}

}  // namespace sdf
