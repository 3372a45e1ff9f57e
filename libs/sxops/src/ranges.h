// The limits of the ops' numbers, which the parser and the inspector's clamp share.
#pragma once

#include <sxops/values.h>

#include <algorithm>

namespace sxops {

struct Range {
  float lowest;
  float highest;

  bool contains(float value) const { return value >= lowest && value <= highest; }
  float clamp(float value) const { return std::clamp(value, lowest, highest); }  // keeps a NaN
};

namespace range {

inline constexpr Range number{-1000000.0f, 1000000.0f};
inline constexpr Range seconds{0.0f, max_seconds};
inline constexpr Range unit{0.0f, 1.0f};
inline constexpr Range pan{-1.0f, 1.0f};
inline constexpr Range hertz{1.0f, 100000.0f};  // the parser also takes anything from above 0
inline constexpr Range bpm{1.0f, 1000.0f};
inline constexpr Range duty{0.01f, 0.99f};
inline constexpr Range detune{-2400.0f, 2400.0f};
inline constexpr Range wobble_rate{0.0f, 100.0f};  // vibrato and tremolo
inline constexpr Range vibrato_depth{0.0f, 2400.0f};
inline constexpr Range curve{0.1f, 16.0f};
inline constexpr Range q{0.1f, 40.0f};
inline constexpr Range drive{1.0f, 100.0f};
inline constexpr Range feedback{0.0f, 0.95f};
inline constexpr Range chorus_rate{0.0f, 20.0f};
inline constexpr Range chorus_depth{0.0f, 50.0f};
inline constexpr Range chorus_delay{0.0f, 100.0f};
inline constexpr Range transpose{-96.0f, 96.0f};
inline constexpr Range fader_db{-60.0f, 12.0f};
inline constexpr Range fader_pitch{-48.0f, 48.0f};

}  // namespace range
}  // namespace sxops
