// The effects with a memory: echo, reverb and chorus, alone and as shared buses. Each leaves the
// dry signal at full level. `cap` is the length, in samples, past which no tail may grow.
#pragma once

#include <sxops/op.h>
#include <sxops/samples.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "mix.h"

namespace sxops {

// A tail is followed until it is 80 dB down, and what ends up quieter than that is trimmed.
inline constexpr double minus_80_db_in_doublings = -13.287712379549449;
inline bool is_quiet(float sample) { return std::abs(sample) < 0.0001f; }

// The length of a sound with its tail. The cap shortens the tail, never the sound.
inline std::size_t length_with_tail(std::size_t length, std::uint64_t tail, std::size_t cap) {
  const std::size_t room = cap > length ? cap - length : 0;
  return length + (tail < room ? static_cast<std::size_t>(tail) : room);
}

// A copy of a channel with silence after it, made in one allocation.
inline std::vector<float> padded(const std::vector<float>& channel, std::size_t length) {
  std::vector<float> out;
  out.reserve(length);
  out.assign(channel.begin(), channel.end());
  out.resize(length);
  return out;
}

// How many samples an effect may add before trimming.
std::uint64_t echo_tail(const op::Echo& echo, double rate);
std::uint64_t reverb_tail(const op::Reverb& reverb, double rate);

// These return the sound with the effect. Reverb and chorus make it stereo, and compute the two
// sides at once.
Samples echo(const Samples& dry, const op::Echo& echo, double rate, std::size_t cap);
Samples reverb(const Samples& dry, const op::Reverb& reverb, double rate, std::size_t cap);
// `dry` may be the part of a longer sound from sample `start` on: the wobble is that of the whole
// sound. Then the sound must be silent before `start`, and for as far after it as the chorus
// reaches (below), so that what it gives is the whole sound's chorus from `start` on.
Samples chorus(const Samples& dry, const op::Chorus& chorus, double rate, std::size_t start = 0);

// How many samples before a sound its chorus can be heard, with a sample to spare on each side.
std::size_t chorus_reach(const op::Chorus& chorus, double rate);

// What a bus returns for the sum of its sends: the effect without the dry signal, in stereo. Its
// samples are those that the sends of the whole sound would give, from the stretch's start on;
// before it they are silence. No sends give no samples.
Stretch bus_effect(Stretch sends, const Bus& bus, double rate, std::size_t cap);

}  // namespace sxops
