// A compiled sound document, and the ways to turn it into samples.
#pragma once

#include <sxops/document.h>
#include <sxops/note_cache.h>
#include <sxops/op.h>
#include <sxops/samples.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sxops {

// Sample rates outside this range are moved into it.
inline constexpr std::uint32_t lowest_rate = 1000;
inline constexpr std::uint32_t highest_rate = 384000;
inline constexpr std::size_t meter_block = 1024;  // samples

// A group's mixer strip and the `fader` line that set it.
struct Fader : Strip {
  std::size_t line = 0;
};

// A `place` line with its name resolved.
struct Placement {
  std::size_t group = 0;
  op::Place place;
};

struct NoteEvent {
  std::size_t instrument = 0;  // index of a group
  std::uint32_t start = 0;     // song row
  float volume = 1.0f;
  std::uint32_t length = 0;  // rows
  std::uint8_t note = middle_c;
  bool operator==(const NoteEvent&) const = default;
};

// A song with its patterns and phrases unrolled. The order of the events, and so of the mix's
// sums, depends on the events alone and not on how they were arranged.
struct Song {
  std::vector<NoteEvent> events;
  std::optional<std::uint32_t> loop_start;  // row
  double seconds_per_row = 0.0;
  std::uint32_t rows = 0;
};

// One line's share in a sound: a generator, shaper or effect, a place, or a song (top level only).
struct Step {
  std::size_t line = 0;
  std::variant<Op, Placement, std::shared_ptr<const Song>> action;
};

// A sound: a `group` block, or the document's top level.
struct Group {
  std::optional<Fader> fader{};
  std::string name{};
  std::vector<Step> steps{};
  std::optional<float> hold{};
  std::size_t line = 0;
};

struct RowCell {
  std::optional<std::size_t> instrument{};  // index of a group; else the channel's last one plays
  float volume = 1.0f;
  CellKind kind = CellKind::Empty;
  std::uint8_t note = 0;
};

struct PatternRow {
  std::size_t line = 0;
  std::uint32_t row = 0;
  std::vector<RowCell> cells{};
};

// A `play` line with its name resolved.
struct Phrase {
  std::size_t line = 0;
  std::size_t pattern = 0;
  std::uint32_t at = 0;
  std::uint32_t times = 1;
  std::uint32_t every = 1;
  std::int32_t pitch = 0;
  float gain = 1.0f;
};

struct Pattern {
  std::string name{};
  std::vector<PatternRow> rows{};  // those written, by row number
  std::vector<Phrase> phrases{};
  std::size_t line = 0;
  std::size_t channels = 0;      // the cells of its widest row
  double seconds_per_row = 0.0;  // when it is played alone; a song has its own tempo
  std::uint32_t row_count = 0;
};

// Sample indices; `end` is one past the last.
struct Loop {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const Loop&) const = default;
};

// A strip's peak in each `meter_block` from `first_block` on. It is silent before that block and
// after the last one listed, so a strip that sounds only late in a long sound keeps little.
struct Meter {
  std::size_t first_block = 0;
  std::vector<float> peaks;

  // 0 where nothing is listed.
  float peak(std::size_t block) const {
    return block >= first_block && block - first_block < peaks.size() ? peaks[block - first_block]
                                                                      : 0.0f;
  }
  bool operator==(const Meter&) const = default;
};

struct Render : Samples {
  std::optional<Loop> looped;
  std::vector<LineError> notices;  // the problems, then what the render had to cut
  // When asked for, one a group: its strip's peak in each `meter_block` that it reaches.
  std::vector<Meter> meters;
  std::uint32_t rate = 0;
};

// Every index in a bank names a group or pattern from an earlier line, so nothing plays itself.
//
// Rendering gives the same bits on every platform and accepts any bank that `compile` made, with or
// without problems. Only running out of memory fails it, as std::bad_alloc on the calling thread.
// `silenced` is indexed by group; groups past its end are heard.
struct Bank {
  Group top;
  std::optional<std::size_t> open_group;  // the group inside which compilation stopped
  std::vector<Group> groups;
  std::vector<Pattern> patterns;
  std::vector<LineError> problems;  // in the order found, each once
  std::array<Bus, 3> buses = {ReverbBus{}, EchoBus{}, ChorusBus{}};
  std::array<std::optional<std::size_t>, 3> bus_lines{};  // the `bus` line that set each

  // The top level: its own ops and places, the song and the mix.
  Render render(std::uint32_t rate) const;
  Render render(std::uint32_t rate, const std::vector<bool>& silenced, NoteCache& cache,
                bool meters) const;

  // One pattern played once through the mix, or nothing when none has the name.
  std::optional<Render> render_pattern(std::string_view name, std::uint32_t rate,
                                       const std::vector<bool>& silenced, NoteCache& cache,
                                       bool meters) const;

  // One group as a single note, through its fader but not the buses: how a game plays a sound
  // effect. `hold` is in seconds. Nothing when no group has the name.
  std::optional<Samples> play(std::string_view name, std::uint8_t note, std::optional<double> hold,
                              std::uint32_t rate) const;

  // The groups that get a mixer strip, ascending: those that patterns or the top level play.
  std::vector<std::size_t> mixed_sounds() const;
};

inline constexpr std::size_t all_lines = std::numeric_limits<std::size_t>::max();

// Compiles the lines before `up_to`. A wrong or misplaced line becomes a problem and is left out;
// the others keep their meaning.
Bank compile(const Document& document, std::size_t up_to = all_lines);

// For a game: these refuse a document that has any problem, and name the first.
Result<Bank> compile_checked(const Document& document);
Result<Bank> compile_str(std::string_view text);
Result<Render> render_str(std::string_view text, std::uint32_t rate);

}  // namespace sxops
