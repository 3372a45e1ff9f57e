// Unrolls patterns and their phrases into one list of notes.
#pragma once

#include <sxops/bank.h>

#include <span>

namespace sxops {

// Bounds the notes of a song or a group, and the phrases of a song.
inline constexpr std::size_t max_notes = std::size_t{1} << 20;

// Bounds the cells that all the songs of a document read, empty ones too. `max_notes` alone would
// not do: it is tested by rows, and only where a phrase is played.
inline constexpr std::size_t max_cells = std::size_t{1} << 22;

struct FlatSong {
  Song song;
  std::vector<LineError> problems;  // notes left out, each at its row's line
  std::size_t cells = 0;            // read by this song and those before it
};

// `order` holds indices into `patterns`, and `loop` is a position in it. Refuses a song that is
// too long or has too many notes, phrases or cells.
Result<FlatSong> flatten_song(std::span<const Pattern> patterns, std::span<const std::size_t> order,
                              std::optional<std::uint32_t> loop, double seconds_per_row,
                              std::size_t cells_before = 0);

}  // namespace sxops
