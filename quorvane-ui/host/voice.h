// A sound that the editor hands to its host to play.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

// Never changed once made, so a render and the audio thread can both hold them.
using SharedSamples = std::shared_ptr<const std::vector<float>>;

struct Voice {
  enum class Mode : std::uint8_t { Once, Loop };

  Mode mode = Mode::Once;
  std::uint64_t loop_start = 0;  // Sample indices, the end excluded; read only when looping.
  std::uint64_t loop_end = 0;
  SharedSamples left{};
  SharedSamples right{};    // Null for a mono sound; otherwise at least as long as `left`.
  std::uint64_t start = 0;  // The first sample to play.
  std::uint64_t tag = 0;    // Handed back by Host::playback_position.
  std::uint32_t rate = 0;   // In hertz.
};

struct PlaybackPosition {
  std::uint64_t tag = 0;
  std::uint64_t position = 0;  // In samples of the voice.

  bool operator==(const PlaybackPosition&) const = default;
};

}  // namespace quorvane
