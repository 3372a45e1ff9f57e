/*
 * Flattens patterns, and the phrases nested in them, into one sorted list of notes timed in rows.
 * Cells are first gathered as events in channels, and once a set of channels is finished its notes
 * are cut at the events that follow them. Phrases recurse with the windows they may sound in and
 * the pitch and gain gathered so far. A note that cannot be played is reported and left out, while
 * passing a limit fails the whole song.
 */
#include "song.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <set>
#include <tuple>

namespace sxops {
namespace {

using optext::fail;

// Song rows; `end` is one past the last.
struct Window {
  std::uint32_t start;
  std::uint32_t end;
};

// What the enclosing phrases do to a note.
struct Transform {
  int semitones = 0;
  float gain = 1.0f;
};

// A note that lasts to the end of its window unless the channel's next event cuts it, or an `off`.
struct ChannelEvent {
  NoteEvent note;
  bool off = false;
};

struct Channel {
  std::vector<ChannelEvent> events;
  // Kept from row to row, and across patterns that share the channel, so a note that names no
  // instrument takes the last one named.
  std::optional<std::size_t> last_instrument;
};

// Orders all floats, with -0 below 0 and the NaNs at the two ends.
std::uint32_t total_order_key(float value) {
  constexpr std::uint32_t sign = 0x80000000u;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Negative values are inverted because a larger magnitude must sort lower, and the others gain
  // the top bit to sit above them: -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives
  // 0xBF800000.
  return (bits & sign) != 0 ? ~bits : bits | sign;
}

bool plays_earlier(const NoteEvent& a, const NoteEvent& b) {
  const auto key = [](const NoteEvent& e) {
    return std::tie(e.start, e.instrument, e.note, e.length);
  };
  // Volume is left out of the tuple because a NaN compares as unordered, which would break the
  // consistent order that sorting requires.
  if (const auto order = key(a) <=> key(b); order != 0) return order < 0;
  return total_order_key(a.volume) < total_order_key(b.volume);
}

// Serves one song: flatten() moves the lists out. The counters run across all patterns and
// phrases, so the limits hold for the whole walk and not for each pattern.
class Flattener {
 public:
  Flattener(std::span<const Pattern> patterns, std::size_t cells_before)
      : patterns_(patterns), cell_count_(cells_before) {}

  // The patterns' own cells share one set of channels, so their notes run on into the next pattern.
  Result<FlatSong> flatten(std::span<const std::size_t> order, std::optional<std::uint32_t> loop,
                           Song song) && {
    std::vector<Channel> channels;
    std::uint32_t start = 0;
    for (std::size_t position = 0; position < order.size(); ++position) {
      const Pattern& pattern = patterns_[order[position]];
      // The loop is a position in the order, not a pattern's index, so a pattern that is played
      // twice can loop from its second play.
      if (loop == position) song.loop_start = start;
      // Only grows, so notes in the outer channels run on through a narrower pattern.
      channels.resize(std::max(channels.size(), pattern.channels));
      // The window reaches to the song's end so that a note can last into later patterns. Phrases
      // get the pattern's own window below and stop with it.
      OPTEXT_CHECK(channel_notes(pattern, {start, song.rows}, {}, channels));
      const Window window{start, start + pattern.row_count};
      OPTEXT_CHECK(play_phrases(pattern, {&window, 1}, {}));
      start = window.end;
    }
    // Has to wait for the last pattern, because the event that cuts a note may stand in a later
    // one.
    collect_notes(channels);
    std::ranges::stable_sort(notes_, plays_earlier);
    song.events = std::move(notes_);
    return FlatSong{std::move(song), std::move(problems_), cell_count_};
  }

 private:
  // Recurses once for each level of phrases, which compilation bounds.
  Result<void> play_phrases(const Pattern& parent, std::span<const Window> windows,
                            Transform transform) {
    if (parent.phrases.empty()) return {};
    std::uint32_t longest = 0;
    for (const Window& window : windows) longest = std::max(longest, window.end - window.start);
    for (const Phrase& phrase : parent.phrases) {
      if (phrase.at >= longest) continue;  // it has no instance
      // Pitches add and gains multiply from level to level: a phrase at +12 inside one at -5 moves
      // its notes by +7.
      OPTEXT_CHECK(play_phrase(phrase, windows,
                               {transform.semitones + phrase.pitch, transform.gain * phrase.gain}));
    }
    return {};
  }

  // A play gets channels of its own, shared by all its instances, so it cuts no other part's notes.
  Result<void> play_phrase(const Phrase& phrase, std::span<const Window> windows,
                           Transform transform) {
    const Pattern& pattern = patterns_[phrase.pattern];
    OPTEXT_TRY(const std::vector<Window> instances, list_instances(phrase, windows));
    // Refuses an oversized play before its rows are read. It counts one event for each listed row
    // of each instance, including rows that the window will cut off.
    if (event_count_ + std::uint64_t{instances.size()} * pattern.rows.size() > max_notes) {
      return fail("the song has more than {} notes", max_notes);
    }
    std::vector<Channel> channels(pattern.channels);
    for (const Window& instance : instances) {
      OPTEXT_CHECK(channel_notes(pattern, instance, transform, channels));
    }
    collect_notes(channels);
    // The instances become the windows of the next level, so a nested phrase is repeated in each
    // of them and cannot outlast it.
    return play_phrases(pattern, instances, transform);
  }

  Result<std::vector<Window>> list_instances(const Phrase& phrase,
                                             std::span<const Window> windows) {
    const std::uint32_t rows = patterns_[phrase.pattern].row_count;
    std::vector<Window> instances;
    for (const Window& window : windows) {
      std::uint32_t start = window.start + phrase.at;
      for (std::uint32_t k = 0; k < phrase.times && start < window.end;
           ++k, start += phrase.every) {
        // Counts over all plays and before storing, so the list stops growing once the limit is
        // passed.
        if (++instance_count_ > max_notes) {
          return fail("the song has more than {} phrases", max_notes);
        }
        // In a window of rows 0 to 16, a pattern of 6 rows at 4, played twice every 8, gives 4 to
        // 10 and 12 to 16, the second being cut from 18.
        instances.push_back({start, std::min(window.end, start + rows)});
      }
    }
    return instances;
  }

  Result<void> channel_notes(const Pattern& pattern, Window window, Transform transform,
                             std::span<Channel> channels) {
    for (const PatternRow& row : pattern.rows) {
      const std::uint32_t at = window.start + row.row;
      // Stopping here relies on the rows being in ascending order.
      if (at >= window.end) break;
      // A row without cells counts as one, so that reading empty rows also uses up the limit.
      cell_count_ += std::max<std::size_t>(row.cells.size(), 1);
      if (cell_count_ > max_cells)
        return fail("the songs play more than {} cells in all", max_cells);
      for (std::size_t column = 0; column < row.cells.size(); ++column) {
        // The row needs at most as many cells as there are channels. The note's span runs to the
        // window's end until collect_notes shortens it.
        read_cell(row, column, {at, window.end}, transform, channels[column]);
      }
    }
    return {};
  }

  void read_cell(const PatternRow& row, std::size_t column, Window span, Transform transform,
                 Channel& channel) {
    const RowCell& cell = row.cells[column];
    // An empty cell adds no event, so the note before it keeps sounding.
    if (cell.kind == CellKind::Empty) return;
    ChannelEvent event{{.start = span.start, .length = span.end - span.start},
                       cell.kind == CellKind::Off};
    if (!event.off) {
      // Remembered before the range check, so it holds for later notes even when this one is
      // refused.
      if (cell.instrument) channel.last_instrument = cell.instrument;
      // A refused note adds no event, and so does not cut the note before it.
      if (!channel.last_instrument) return report(row, column, std::nullopt);
      // Added as an int and checked before it is narrowed to a byte, so a sum outside the range
      // cannot wrap back into it.
      const int note = cell.note + transform.semitones;
      if (note < lowest_note || note > highest_note) {
        return report(row, column, transform.semitones);
      }
      event.note.instrument = *channel.last_instrument;
      event.note.note = static_cast<std::uint8_t>(note);
      event.note.volume = cell.volume * transform.gain;
    }
    channel.events.push_back(event);
    ++event_count_;
  }

  // A note without an instrument, or one that `semitones` takes out of range. A pattern may be read
  // a million times, so a repeat is recognised before any text is made.
  void report(const PatternRow& row, std::size_t column, std::optional<int> semitones) {
    // The shift is part of the key, so one cell is reported again for each different transposition
    // that takes it out of range.
    if (!reported_.insert({row.line, column, semitones}).second) return;
    const std::string what =
        semitones ? optext::format("{} {:+} semitones is out of range",
                                   note_name(row.cells[column].note), *semitones)
                  : "the note has no instrument (name one here or above it in the channel)";
    problems_.push_back(
        {.message = optext::format("row {}, channel {}: {}", row.row, column + 1, what),
         .line = row.line});
  }

  // Cuts each note of finished channels at its channel's next event.
  void collect_notes(std::span<Channel> channels) {
    const auto start_of = [](const ChannelEvent& event) { return event.note.start; };
    for (Channel& channel : channels) {
      std::vector<ChannelEvent>& events = channel.events;
      if (!std::ranges::is_sorted(events, {}, start_of)) {
        // Overlapping instances of a phrase leave their events out of order. A stable sort keeps
        // the later instance second where two start on the same row, so it is the earlier one that
        // gets cut.
        std::ranges::stable_sort(events, {}, start_of);
      }
      for (std::size_t i = 0; i < events.size(); ++i) {
        // An off makes no note of its own but has already cut the one before it as the next event.
        if (events[i].off) continue;
        NoteEvent& note = notes_.emplace_back(events[i].note);
        if (i + 1 < events.size()) {
          // A note at row 4 with 12 rows to its window's end is cut to 6 by an event at row 10.
          note.length = std::min(note.length, start_of(events[i + 1]) - note.start);
        }
      }
    }
  }

  std::span<const Pattern> patterns_;
  std::vector<NoteEvent> notes_;
  std::vector<LineError> problems_;
  std::set<std::tuple<std::size_t, std::size_t, std::optional<int>>> reported_;
  std::uint64_t event_count_ = 0;  // notes and offs
  std::size_t instance_count_ = 0;
  // Starts from the count the caller passes in and is returned with the song, so several songs can
  // share one limit.
  std::size_t cell_count_;
};

}  // namespace

Result<FlatSong> flatten_song(std::span<const Pattern> patterns, std::span<const std::size_t> order,
                              std::optional<std::uint32_t> loop, double seconds_per_row,
                              std::size_t cells_before) {
  // Summed in 64 bits so that a long order does not wrap before its length is checked. For
  // example, 256 rows of 0.125 seconds make 32 seconds.
  std::uint64_t rows = 0;
  for (const std::size_t index : order) rows += patterns[index].row_count;
  const double seconds = static_cast<double>(rows) * seconds_per_row;
  if (seconds > max_seconds) {
    return fail("the song is {:.0f} seconds, longer than {}", seconds, max_seconds);
  }
  Song song;
  song.seconds_per_row = seconds_per_row;
  song.rows = static_cast<std::uint32_t>(rows);
  return Flattener(patterns, cells_before).flatten(order, loop, std::move(song));
}

}  // namespace sxops
