// The constants of the .sxob format, which its reader and writer share.
//
// A file is the magic, a counted table of strings, and then tokens to its end. A token is a varint
// with its kind in the low two bits and its value above them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sxops::binary {

inline constexpr std::string_view magic = "SXO\x01";

enum class TokenKind : std::uint8_t {
  Word,    // an index into the dictionary, which the file's strings continue
  Number,  // the zigzag code of a mantissa, above four bits for its power of ten
  Note,    // a MIDI note number
  Control  // 0 ends a line
};
inline constexpr int kind_bits = 2;

inline constexpr int exponent_bits = 4;
inline constexpr int lowest_exponent = -8;  // stored as 0
inline constexpr int highest_exponent = 6;

// The order is the format: an index names the same word in every file.
// clang-format off
inline constexpr std::array<std::string_view, 74> DICTIONARY = {
    "sxop", "tempo", "rows", "hold",
    "osc", "sine", "square", "saw", "triangle",
    "to", "over", "gain", "duty", "phase", "pan", "detune", "vibrato", "fm",
    "noise", "white", "pink", "brown", "seed", "rate",
    "env", "curve", "exp",
    "filter", "lowpass", "highpass", "bandpass", "q",
    "distort", "crush", "tremolo", "normalize", "reverse",
    "echo", "mix", "reverb", "damp", "chorus", "depth", "delay",
    "group", "{", "}", "place", "at", "note", "pitch",
    "pattern", "play", "times", "every", "song", "loop",
    "|", "off", ".",
    "fader", "bus",
    "v100", "v90", "v80", "v75", "v70", "v60", "v50", "v40", "v30", "v25", "v20", "v10"};
// clang-format on

}  // namespace sxops::binary
