// Pan, fader and mixing arithmetic. It is all in single precision, in the order written.
#pragma once

#include <sxops/bank.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace sxops {

struct Gains {
  float left = 1.0f;
  float right = 1.0f;

  Gains operator*(Gains other) const { return {left * other.left, right * other.right}; }
  Gains operator*(float level) const { return {left * level, right * level}; }
};

// The near side stays whole and the far side fades, so the centre is as loud as mono.
inline Gains pan_gains(float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  return {1.0f - std::max(pan, 0.0f), std::min(pan, 0.0f) + 1.0f};
}

// What a fader does to each note of its group. No fader does nothing.
struct FaderEffect {
  Gains pan;
  float level = 1.0f;
  double ratio = 1.0;

  explicit FaderEffect(const std::optional<Fader>& fader);

  Gains apply(Gains own_pan, float own_gain) const { return (own_pan * pan) * (own_gain * level); }
};

// The part of a longer sound from `start` on; everything before it is silence (+0). A shared
// bus gathers its sends in one, so that its effect need not run over the silence before them.
struct Stretch {
  std::size_t start = 0;
  Samples samples;

  bool empty() const { return samples.empty(); }
};

// `samples` with `lead` frames of silence before them.
Samples starting_earlier(const Samples& samples, std::size_t lead);

// Adds the first `count` frames of `source` into `target` at `offset`, lengthening the target as
// needed. It goes stereo when the source is, or when the gains differ.
void mix(Samples& target, const Samples& source, std::size_t offset, std::size_t count,
         Gains gains);

// Raises the block peaks that the first `count` frames of `source` reach, at `level`.
void record_peaks(Meter& meter, const Samples& source, std::size_t offset, std::size_t count,
                  float level);

}  // namespace sxops
