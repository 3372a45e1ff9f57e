// The ways to render a bank: whole, one pattern, or one group.
#include <algorithm>

#include "exact_math.h"
#include "render_context.h"
#include "song.h"

namespace sxops {
namespace {

template <class Block>
std::optional<std::size_t> index_named(const std::vector<Block>& blocks, std::string_view name) {
  // The first block wins if a name occurs twice.
  const auto found = std::ranges::find(blocks, name, &Block::name);
  if (found == blocks.end()) return std::nullopt;
  return static_cast<std::size_t>(found - blocks.begin());
}

// Takes the loop of the first song, in step order, that has one, and ignores the loops of later
// songs.
std::optional<Loop> first_loop(const Group& top, double rate) {
  for (const Step& step : top.steps) {
    const auto* held = std::get_if<std::shared_ptr<const Song>>(&step.action);
    if (!held || !(*held)->loop_start) continue;
    const Song& song = **held;
    // Both ends go through the same conversion by way of seconds: at 0.125 seconds a row, row 16
    // is 2 seconds into the song.
    const auto sample_at = [&](std::uint32_t row) {
      return static_cast<std::size_t>(sample_count(row * song.seconds_per_row, rate));
    };
    // The loop ends one past the song's last row, not where the last notes have faded.
    return Loop{sample_at(*song.loop_start), sample_at(song.rows)};
  }
  return std::nullopt;
}

// The notes that each group plays through its places, at every depth, as compilation counts them
// against `max_notes`. A group places only groups above it.
std::vector<std::size_t> notes_placed(const Bank& bank) {
  std::vector<std::size_t> notes(bank.groups.size());
  for (std::size_t group = 0; group < notes.size(); ++group) {
    for (const Step& step : bank.groups[group].steps) {
      if (const auto* placement = std::get_if<Placement>(&step.action)) {
        // Each placement counts itself and all that its group plays, a total that is final because
        // that group stands earlier. If group 0 places nothing, group 1 places it twice and group
        // 2 places group 1 twice, the counts are 0, 2 and 6. Stopping at one past the limit keeps
        // nested places from overflowing and still shows that the limit is passed.
        notes[group] = std::min(notes[group] + 1 + notes[placement->group], max_notes + 1);
      }
    }
  }
  return notes;
}

// A pattern played alone is the whole sound, so it is held to the same limit as the top level.
Result<void> check_notes(const Bank& bank, const Pattern& pattern, const Song& song) {
  const std::vector<std::size_t> notes = notes_placed(bank);
  std::size_t played = 0;
  for (const NoteEvent& event : song.events) {
    played = std::min(played + notes[event.instrument], max_notes + 1);
  }
  if (played > max_notes) {
    return optext::fail("pattern \"{}\" plays more than {} notes", pattern.name, max_notes);
  }
  return {};
}

// The pattern as a song of its own.
Result<FlatSong> flat_alone(const Bank& bank, const std::size_t& index) {
  const Pattern& pattern = bank.patterns[index];
  // The order is a span of one over the caller's index. No loop position is given, so the song
  // gets no loop start.
  OPTEXT_TRY(FlatSong flat,
             flatten_song(bank.patterns, {&index, 1}, std::nullopt, pattern.seconds_per_row));
  OPTEXT_CHECK(check_notes(bank, pattern, flat.song));
  return flat;
}

}  // namespace

Render Bank::render(std::uint32_t rate) const {
  NoteCache cache;
  // The cache lives for this call only, so its notes are not shared with a later render.
  return render(rate, {}, cache, false);
}

Render Bank::render(std::uint32_t rate, const std::vector<bool>& silenced, NoteCache& cache,
                    bool meters) const {
  Render result = RenderContext(*this, rate, silenced, cache, meters).render(top, problems);
  // The context returns no loop, so it is filled in here. It uses the result's rate, which the
  // context may have clamped, because loop points at the requested rate would not match the
  // samples.
  result.looped = first_loop(top, result.rate);
  return result;
}

std::optional<Render> Bank::render_pattern(std::string_view name, std::uint32_t rate,
                                           const std::vector<bool>& silenced, NoteCache& cache,
                                           bool meters) const {
  const std::optional<std::size_t> index = index_named(patterns, name);
  // An absent result means only that the name is unknown. A pattern that cannot be flattened still
  // gives a render, with the reason among its notices.
  if (!index) return std::nullopt;
  const Pattern& pattern = patterns[*index];

  Group alone;
  std::vector<LineError> song_problems;
  auto flat = flat_alone(*this, *index);
  if (flat) {
    // The song becomes the only step of a temporary top level, so it is rendered just as the
    // bank's own top level is.
    alone.steps.push_back({pattern.line, std::make_shared<const Song>(std::move(flat->song))});
    song_problems = std::move(flat->problems);
  } else {
    song_problems.push_back({.message = flat.error(), .line = pattern.line});
  }
  return RenderContext(*this, rate, silenced, cache, meters).render(alone, song_problems);
}

std::optional<Samples> Bank::play(std::string_view name, std::uint8_t note,
                                  std::optional<double> hold, std::uint32_t rate) const {
  const std::optional<std::size_t> index = index_named(groups, name);
  if (!index) return std::nullopt;

  // The context keeps references to these flags and to the cache, so both need to be named locals
  // that outlive it.
  const std::vector<bool> none_silenced;
  NoteCache cache;
  RenderContext context(*this, rate, none_silenced, cache, false);
  const FaderEffect fader(groups[*index].fader);
  // Pitch counts from middle C: that note is played at the fader's ratio alone, and one an octave
  // higher adds 12 semitones.
  const auto played = context.note(*index, semitone_ratio(note - middle_c) * fader.ratio, hold);
  Samples out;
  // The note is shared with the cache and const, so the fader's gains go into a fresh buffer.
  mix(out, *played, 0, played->size(), fader.apply({}, 1.0f));
  return out;
}

std::vector<std::size_t> Bank::mixed_sounds() const {
  // One flag for each group removes repeats and gives the indices in ascending order. Cells in all
  // patterns count, whether or not a song plays the pattern, but a group that is placed only
  // inside other groups is left out.
  std::vector<bool> mixed(groups.size());
  for (const Pattern& pattern : patterns) {
    for (const PatternRow& row : pattern.rows) {
      for (const RowCell& cell : row.cells) {
        if (cell.instrument) mixed[*cell.instrument] = true;
      }
    }
  }
  for (const Step& step : top.steps) {
    if (const auto* placement = std::get_if<Placement>(&step.action)) {
      mixed[placement->group] = true;
    }
  }
  std::vector<std::size_t> indices;
  for (std::size_t group = 0; group < mixed.size(); ++group) {
    if (mixed[group]) indices.push_back(group);
  }
  return indices;
}

Result<Render> render_str(std::string_view text, std::uint32_t rate) {
  // A text that fails to compile passes its error on, and nothing is rendered.
  return compile_str(text).map([rate](const Bank& bank) { return bank.render(rate); });
}

}  // namespace sxops
