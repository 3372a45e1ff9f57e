// The ops of the SXOP language as values, with their canonical text and their editable numbers.
// docs/sxop.md says what each one does; <sxops/parse.h> reads them.
#pragma once

#include <optext/op_variant.h>
#include <sxops/values.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sxops {

// One struct a keyword. An option's initial value here is its default in the language.
namespace op {

// `sxop`
struct Version {
  std::uint32_t version = format_version;
  bool operator==(const Version&) const = default;
};

struct Tempo {
  float bpm = 120.0f;
  std::uint32_t rows = 4;  // a beat
  bool operator==(const Tempo&) const = default;
};

// How long the sound's note is held when nothing else says.
struct Hold {
  float seconds = 0.5f;
  bool operator==(const Hold&) const = default;
};

struct Osc {
  Wave wave = Wave::Sine;
  std::optional<Pitch> pitch{};  // C4 when absent
  std::optional<Pitch> to{};
  std::optional<float> over{};  // the glide's time; the whole sound when absent
  float gain = 1.0f;
  float duty = 0.5f;
  float phase = 0.0f;  // turns
  float pan = 0.0f;
  float detune = 0.0f;  // cents
  std::optional<Vibrato> vibrato{};
  std::optional<Fm> fm{};
  bool operator==(const Osc&) const = default;
};

struct Noise {
  NoiseKind kind = NoiseKind::White;
  float gain = 1.0f;
  std::uint32_t seed = 0;
  std::optional<float> rate{};  // new values a second; every sample when absent
  bool operator==(const Noise&) const = default;
};

struct Env {
  float attack = 0.0f;
  float decay = 0.0f;
  std::optional<Sustain> sustain{};  // a one-shot when absent
  Curve curve{};
  bool operator==(const Env&) const = default;
};

struct Filter {
  FilterKind kind = FilterKind::Lowpass;
  float hz = 1000.0f;
  std::optional<float> to{};
  std::optional<float> over{};
  float q = 0.70710677f;
  bool operator==(const Filter&) const = default;
};

struct Gain {
  float gain = 1.0f;
  bool operator==(const Gain&) const = default;
};

struct Distort {
  float drive = 1.0f;
  bool operator==(const Distort&) const = default;
};

struct Crush {
  std::uint32_t bits = max_crush_bits;
  std::optional<float> rate{};
  bool operator==(const Crush&) const = default;
};

struct Echo {
  float delay = 0.25f;
  float feedback = 0.0f;
  float mix = 0.5f;
  bool operator==(const Echo&) const = default;
};

struct Reverb {
  float size = 0.5f;
  float mix = 0.3f;
  float damp = 0.5f;
  bool operator==(const Reverb&) const = default;
};

struct Tremolo {
  float rate = 0.0f;
  float depth = 0.0f;
  bool operator==(const Tremolo&) const = default;
};

struct Pan {
  float pan = 0.0f;
  bool operator==(const Pan&) const = default;
};

struct Chorus {
  float mix = 0.5f;
  float rate = ChorusBus{}.rate;
  float depth = ChorusBus{}.depth;
  float delay = ChorusBus{}.delay;
  bool operator==(const Chorus&) const = default;
};

struct Normalize {
  float peak = 1.0f;
  bool operator==(const Normalize&) const = default;
};

struct Reverse {
  bool operator==(const Reverse&) const = default;
};

struct Group {
  std::string name{};
  bool operator==(const Group&) const = default;
};

struct Pattern {
  std::string name{};
  std::uint32_t rows = 1;
  bool operator==(const Pattern&) const = default;
};

// `}`
struct End {
  bool operator==(const End&) const = default;
};

// Mixes a group into a sound.
struct Place {
  std::string name{};
  float at = 0.0f;
  std::optional<std::uint8_t> note{};
  float pitch = 0.0f;  // semitones
  float gain = 1.0f;
  std::optional<float> hold{};
  float pan = 0.0f;
  bool operator==(const Place&) const = default;
};

// Plays a pattern as a phrase of another.
struct Play {
  std::string name{};
  std::uint32_t at = 0;
  std::uint32_t times = 1;
  std::optional<std::uint32_t> every{};  // the phrase's own rows when absent
  std::int32_t pitch = 0;                // semitones
  float gain = 1.0f;
  bool operator==(const Play&) const = default;
};

// A line that starts with a number.
struct Row {
  std::uint32_t row = 0;
  std::vector<Cell> cells{};
  bool operator==(const Row&) const = default;
};

struct Fader {
  std::string name{};
  Strip strip{};
  bool operator==(const Fader&) const = default;
};

struct Bus {
  sxops::Bus settings{};
  bool operator==(const Bus&) const = default;
};

struct Song {
  std::vector<std::string> patterns{};
  std::optional<std::uint32_t> loop{};  // a position in `patterns`
  bool operator==(const Song&) const = default;
};

}  // namespace op

// A number of an op, for an inspector to edit in place. It points into the op that listed it.
struct WholeField {
  std::string_view label;
  std::uint32_t* value;
  std::uint32_t lowest;
  std::uint32_t highest;
};

struct DecimalField {
  std::string_view label;
  float* value;
};

struct Op
    : optext::OpVariant<op::Version, op::Tempo, op::Hold, op::Osc, op::Noise, op::Env, op::Filter,
                        op::Gain, op::Distort, op::Crush, op::Echo, op::Reverb, op::Tremolo,
                        op::Pan, op::Chorus, op::Normalize, op::Reverse, op::Group, op::Pattern,
                        op::End, op::Place, op::Play, op::Row, op::Fader, op::Bus, op::Song> {
  using OpVariant::OpVariant;

  bool opens_block() const { return is<op::Group>() || is<op::Pattern>(); }
  bool closes_block() const { return is<op::End>(); }

  // The canonical text: the keyword, its arguments, and the options that differ from their
  // defaults in a fixed order. It parses back to the same op.
  std::string fmt() const;

  // The numbers that this op has in its present form. Call clamp() after changing one.
  std::vector<WholeField> whole_fields();
  std::vector<DecimalField> decimal_fields();

  // Brings the decimal fields back into the ranges that the parser accepts.
  void clamp();
};

}  // namespace sxops
