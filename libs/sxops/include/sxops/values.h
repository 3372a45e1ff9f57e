// The values that SXOP ops are made of: pitches, waves, tracker cells, faders and bus settings.
// Times are in seconds, frequencies in hertz, gains linear, and pans from -1 (left) to 1 (right).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sxops {

inline constexpr std::uint32_t format_version = 1;
inline constexpr int max_seconds = 600;  // of any time, sound or song
inline constexpr std::uint32_t max_rows = 1024;
inline constexpr std::uint32_t max_channels = 64;
inline constexpr std::uint32_t max_rows_per_beat = 64;
inline constexpr std::uint32_t max_crush_bits = 16;
inline constexpr std::uint8_t max_volume = 100;

// MIDI note numbers. A group played at middle C sounds as it is written.
inline constexpr std::uint8_t lowest_note = 12;    // C0
inline constexpr std::uint8_t middle_c = 60;       // C4
inline constexpr std::uint8_t highest_note = 127;  // G9

struct Hertz {
  float value = 0.0f;
  bool operator==(const Hertz&) const = default;
};

struct Note {
  std::uint8_t number = middle_c;
  bool operator==(const Note&) const = default;
};

struct Pitch : std::variant<Hertz, Note> {
  using variant::variant;
  std::string fmt() const;
};

// The name of a note with sharps only: "C4", "A#2".
std::string note_name(std::uint8_t note);

// Each table holds the words of its enumeration, in order.
enum class Wave : std::uint8_t { Sine, Square, Saw, Triangle };
inline constexpr std::array<std::string_view, 4> wave_words = {"sine", "square", "saw", "triangle"};

enum class NoiseKind : std::uint8_t { White, Pink, Brown };
inline constexpr std::array<std::string_view, 3> noise_words = {"white", "pink", "brown"};

enum class FilterKind : std::uint8_t { Lowpass, Highpass, Bandpass };
inline constexpr std::array<std::string_view, 3> filter_words = {"lowpass", "highpass", "bandpass"};

enum class BusKind : std::uint8_t { Reverb, Echo, Chorus };
inline constexpr std::array<std::string_view, 3> bus_words = {"reverb", "echo", "chorus"};

struct Vibrato {
  float rate = 0.0f;
  float depth = 0.0f;  // cents
  bool operator==(const Vibrato&) const = default;
};

// Phase modulation by a sine at `ratio` times the pitch, `index` radians deep.
struct Fm {
  float ratio = 1.0f;
  float index = 0.0f;
  std::optional<float> index2{};  // where the index ends up at the end of the sound
  bool operator==(const Fm&) const = default;
};

struct Sustain {
  float level = 0.0f;
  float release = 0.0f;
  bool operator==(const Sustain&) const = default;
};

// The shape of an envelope's decay and release.
struct Curve {
  std::optional<float> power = 3.0f;  // of the time remaining; absent for `exp`
  static constexpr Curve exp() { return {std::nullopt}; }
  bool operator==(const Curve&) const = default;
};

enum class CellKind : std::uint8_t { Note, Off, Empty };

struct CellNote {
  CellKind kind = CellKind::Empty;
  std::uint8_t number = 0;  // the MIDI note; 0 unless the kind is `note`

  static constexpr CellNote of(std::uint8_t number) { return {CellKind::Note, number}; }
  static constexpr CellNote off() { return {CellKind::Off, 0}; }
  bool operator==(const CellNote&) const = default;
};

// One channel of a tracker row. Only a cell that plays a note has an instrument or a volume.
struct Cell {
  CellNote note{};
  std::optional<std::string> instrument{};
  std::optional<std::uint8_t> volume{};  // percent

  std::string fmt() const;
  bool operator==(const Cell&) const = default;
};

// The settings of a group's mixer strip.
struct Strip {
  static constexpr float off = -std::numeric_limits<float>::infinity();

  float db = 0.0f;  // -60 to 12, or `off`
  float pan = 0.0f;
  float reverb = 0.0f;  // the three sends, 0 to 1
  float echo = 0.0f;
  float chorus = 0.0f;
  float pitch = 0.0f;  // semitones

  bool is_off() const { return !std::isfinite(db); }
  bool operator==(const Strip&) const = default;
};

// The defaults are those of a document without `bus` lines.
struct ReverbBus {
  float size = 0.85f;
  float damp = 0.4f;
  bool operator==(const ReverbBus&) const = default;
};

struct EchoBus {
  float delay = 0.375f;
  float feedback = 0.3f;
  bool operator==(const EchoBus&) const = default;
};

struct ChorusBus {
  float rate = 0.8f;
  float depth = 4.0f;   // milliseconds
  float delay = 15.0f;  // milliseconds
  bool operator==(const ChorusBus&) const = default;
};

// The settings of one shared effect; index() is its BusKind.
using Bus = std::variant<ReverbBus, EchoBus, ChorusBus>;

}  // namespace sxops
