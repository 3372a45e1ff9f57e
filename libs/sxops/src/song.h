// Unrolls patterns and their phrases into one list of notes.
#pragma once

#include <sxops/bank.h>

#include <span>

namespace sxops {

// Bounds the notes of a song or a group, and the phrases of a song.
inline constexpr std::size_t max_notes = std::size_t{1} << 20;

struct FlatSong {
  Song song;
  std::vector<LineError> problems;  // notes left out, each at its row's line
};

// `order` holds indices into `patterns`, and `loop` is a position in it. Refuses a song that is
// too long or has too many notes or phrases.
Result<FlatSong> flatten_song(std::span<const Pattern> patterns, std::span<const std::size_t> order,
                              std::optional<std::uint32_t> loop, double seconds_per_row);

}  // namespace sxops
